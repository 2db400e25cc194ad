#pragma once

#include <deque>
#include <map>
#include <optional>

#include "host/art/ArtNode.h"
#include "platform/display/Graphic.h"

namespace pellimo {

class SvgSheet;

/// Colours of a drawing and what to paint in their place, each as six lower-case hexadecimal digits.
using Recolouring = std::map<std::string, std::string>;

/// Knows which file of the art folder holds which name, and reads a file when it is first needed.
///
/// A clip file's top-level keys are "name" for a symbol and "kind name" for anything else, such as
/// "skin boy". A name is looked for in the folder of the file that uses it, then in the shared folders;
/// "stages/tv/remote" reaches into any folder. Symbols that begin with a capital are library names,
/// known everywhere.
class ArtIndex {
public:
    struct Declaration {
        /// Empty for a symbol.
        std::string kind;
        std::string name;
        const ArtFile* file;
        int line;
    };

    explicit ArtIndex(const std::filesystem::path& folder);
    ~ArtIndex();

    /// What `reference` names, as seen from the file that it was written in; null when nothing.
    const Declaration* find(std::string_view kind, const ArtNode& reference) const;
    /// The same for a name that must exist.
    const Declaration& resolve(std::string_view kind, const ArtNode& reference) const;
    /// A library name, or a name with its folder.
    const Declaration* findGlobal(std::string_view kind, std::string_view name) const;
    /// What stands under a declaration's key.
    const ArtNode& body(const Declaration& declaration);

    /// The drawing that `reference` names. Equal requests share one graphic.
    GraphicPtr drawing(const ArtNode& reference, const Recolouring& colours = {});
    GraphicPtr drawing(const Declaration& declaration, const Recolouring& colours = {});

    /// Drawings are among them, with the kind `kDrawing`.
    const std::deque<Declaration>& declarations() const { return declarations_; }
    /// Names declared twice; the first declaration is the one used.
    const std::vector<ArtError>& clashes() const { return clashes_; }

    static constexpr std::string_view kSymbol = "";
    static constexpr std::string_view kDrawing = "drawing";

private:
    void scanClipFile(const ArtFile& file);
    void scanSheet(const ArtFile& file);
    void declare(Declaration declaration);
    const Declaration* findIn(std::string_view folder, std::string_view kind, std::string_view name) const;

    std::deque<ArtFile> files_;
    std::deque<Declaration> declarations_;
    std::vector<ArtError> clashes_;
    /// By kind, folder and name.
    std::map<std::string, const Declaration*, std::less<>> byKey_;
    std::map<const ArtFile*, ArtNode> clipFiles_;
    std::map<const ArtFile*, std::unique_ptr<SvgSheet>> sheets_;
    std::map<std::pair<const Declaration*, Recolouring>, GraphicPtr> drawings_;
};

}  // namespace pellimo

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/art/ArtIndex.h"
#include "platform/timeline/Library.h"

namespace pellimo {

class ClipCompiler;

/// The library that is read from a folder of SVG and YAML files, piece by piece as it is asked for.
/// Asking for a faulty symbol throws an `ArtError`; `check` finds them all beforehand.
class ArtLibrary final : public Library {
public:
    explicit ArtLibrary(const std::filesystem::path& folder);
    ~ArtLibrary() override;

    /// Besides library names this takes a folder's own, such as "stages/tv/lamp".
    std::shared_ptr<const ClipDefinition> find(std::string_view name) override;
    double textHeight(const TextGraphic& text) const override;

    /// Reads everything and returns each mistake as "file:line: problem".
    std::vector<std::string> check();
    ArtIndex& index() { return *index_; }

private:
    void check(const ArtIndex::Declaration& declaration);

    std::unique_ptr<ArtIndex> index_;
    std::unique_ptr<ClipCompiler> compiler_;
};

}  // namespace pellimo

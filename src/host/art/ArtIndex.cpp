/*
 * Scans the art folder once for the names it declares, then reads contents on demand. The
 * constructor fills one map from kind, folder and name to a declaration, and the find functions
 * query it with keys built the same way. body() and drawing() parse a file on first use and keep
 * the result. Declarations and files are held by pointer throughout, so they live in deques, where
 * adding at the end moves nothing.
 */
#include "host/art/ArtIndex.h"

#include <array>
#include <fstream>

#include "host/art/SvgSheet.h"

namespace pellimo {
namespace {

// The order matters: a name present in several of these folders is taken from the first.
constexpr std::array<std::string_view, 3> kSharedFolders{"cast", "props", "ui"};
/// Library names are filed under this in place of their folder.
constexpr std::string_view kEverywhere = "*";

// The capital counts for symbols only; a drawing or a skin that begins with one still belongs to
// its folder.
bool isLibraryName(std::string_view kind, std::string_view name) {
    return kind == ArtIndex::kSymbol && !name.empty() && name.front() >= 'A' && name.front() <= 'Z';
}

std::string keyOf(std::string_view folder, std::string_view kind, std::string_view name) {
    return std::string(kind) + ' ' + std::string(isLibraryName(kind, name) ? kEverywhere : folder) + '/' +
           std::string(name);
}

template <typename Visit>
void forEachLine(const ArtFile& file, Visit visit) {
    // The view handed to the visitor is valid only during that call, because the next line reuses
    // the buffer.
    std::ifstream stream(file.path);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) visit(std::string_view(line), number);
}

}  // namespace

ArtIndex::ArtIndex(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("the art folder " + folder.string() + " is missing");
    std::vector<std::filesystem::path> paths(std::filesystem::recursive_directory_iterator(folder), {});
    // Directory iteration has no fixed order. Sorting makes the same declaration win a clash on
    // every machine.
    std::ranges::sort(paths);
    for (const auto& path : paths) {
        const std::filesystem::path name = path.lexically_relative(folder);
        const ArtFile file{path, name.parent_path().generic_string(), name.generic_string()};
        if (path.extension() == ".yaml") scanClipFile(files_.emplace_back(file));
        if (path.extension() == ".svg") scanSheet(files_.emplace_back(file));
    }
}

// The destructor is defined here because the header only forward-declares SvgSheet, and its
// unique_ptr needs the complete type.
ArtIndex::~ArtIndex() = default;

// The scans go by lines, not by parsing, so that start-up stays short however much art there is.

void ArtIndex::scanClipFile(const ArtFile& file) {
    forEachLine(file, [&](std::string_view line, int number) {
        // Only a line that starts in the first column can hold a top-level key; indented lines,
        // comments, list items and closing brackets are passed over.
        if (line.empty() || line.find_first_of(" #-]}") == 0) return;
        std::string_view key = line.substr(0, line.find(':'));
        if (key.size() > 2 && key.starts_with('"')) key = key.substr(1, key.size() - 2);
        const std::size_t space = key.find(' ');
        const std::string_view kind = space == std::string_view::npos ? kSymbol : key.substr(0, space);
        // For "skin boy" this gives kind "skin" and name "boy". Without a space, npos + 1 wraps to
        // 0 and the whole key is the name.
        declare({std::string(kind), std::string(key.substr(space + 1)), &file, number});
    });
}

void ArtIndex::scanSheet(const ArtFile& file) {
    constexpr std::string_view kOpening = "<g id=\"";
    forEachLine(file, [&](std::string_view line, int number) {
        // On a blank line the search returns npos, which min() cuts down to the line's length.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        // A drawing is recognised only where its group opens the line and has the id as its first
        // attribute.
        if (!line.starts_with(kOpening)) return;
        line.remove_prefix(kOpening.size());
        declare({std::string(kDrawing), std::string(line.substr(0, line.find('"'))), &file, number});
    });
}

void ArtIndex::declare(Declaration declaration) {
    // The key is built before the declaration is moved away below. A new entry starts as null and
    // is filled at once.
    const auto [place, isNew] =
        byKey_.try_emplace(keyOf(declaration.file->folder, declaration.kind, declaration.name));
    if (isNew) {
        place->second = &declarations_.emplace_back(std::move(declaration));
    } else {
        clashes_.emplace_back(
            declaration.file->name, declaration.line,
            '"' + declaration.name + "\" is already declared in " + place->second->file->name);
    }
}

const ArtIndex::Declaration* ArtIndex::findIn(std::string_view folder, std::string_view kind,
                                              std::string_view name) const {
    const auto found = byKey_.find(keyOf(folder, kind, name));
    return found == byKey_.end() ? nullptr : found->second;
}

const ArtIndex::Declaration* ArtIndex::findGlobal(std::string_view kind, std::string_view name) const {
    // The last slash divides folder from name: "stages/tv/remote" is "remote" in "stages/tv". Such
    // a name is not looked for in the shared folders.
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        return findIn(name.substr(0, slash), kind, name.substr(slash + 1));
    }
    for (const std::string_view folder : kSharedFolders) {
        if (const Declaration* found = findIn(folder, kind, name)) return found;
    }
    return nullptr;
}

const ArtIndex::Declaration* ArtIndex::find(std::string_view kind, const ArtNode& reference) const {
    // The user's own folder comes first, so a local name hides a shared one. As the key joins
    // folder and name with a slash, "tv/remote" used in a file of "stages" also finds "remote" in
    // "stages/tv".
    const Declaration* own = findIn(reference.file().folder, kind, reference.text());
    return own ? own : findGlobal(kind, reference.text());
}

const ArtIndex::Declaration& ArtIndex::resolve(std::string_view kind, const ArtNode& reference) const {
    const Declaration* found = find(kind, reference);
    // The symbol kind is an empty string, so the message has to spell it out.
    if (!found)
        reference.fail("unknown " + std::string(kind == kSymbol ? "symbol" : kind) + " \"" +
                       reference.text() + '"');
    return *found;
}

const ArtNode& ArtIndex::body(const Declaration& declaration) {
    auto loaded = clipFiles_.find(declaration.file);
    if (loaded == clipFiles_.end())
        loaded = clipFiles_.emplace(declaration.file, ArtNode::load(*declaration.file)).first;
    // The top-level key is put together again as the file has it: "boy" of kind "skin" stands
    // under "skin boy".
    return loaded->second.at(declaration.kind == kSymbol ? declaration.name
                                                         : declaration.kind + ' ' + declaration.name);
}

GraphicPtr ArtIndex::drawing(const ArtNode& reference, const Recolouring& colours) {
    return drawing(resolve(kDrawing, reference), colours);
}

GraphicPtr ArtIndex::drawing(const Declaration& declaration, const Recolouring& colours) {
    // The entry is made before the drawing exists. If reading or cutting throws, it stays null and
    // the next request tries again. The reference stays valid meanwhile, since map nodes do not
    // move.
    GraphicPtr& drawing = drawings_[{&declaration, colours}];
    if (!drawing) {
        auto& sheet = sheets_[declaration.file];
        if (!sheet) sheet = std::make_unique<SvgSheet>(*declaration.file);
        drawing = sheet->cut(declaration, colours);
    }
    return drawing;
}

}  // namespace pellimo

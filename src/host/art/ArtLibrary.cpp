/*
 * Joins the index of the art folder to the compiler that makes clips from it. Normal use goes
 * through find() and compiles what is asked for, while check() walks over all declarations and
 * collects errors where find() would throw.
 */
#include "host/art/ArtLibrary.h"

#include "host/art/ClipCompiler.h"
#include "host/renderer/TextPainter.h"

namespace pellimo {

// The compiler is given a reference to the index, so the index must be made first and destroyed
// last; the order of the members sees to both.
ArtLibrary::ArtLibrary(const std::filesystem::path& folder)
    : index_(std::make_unique<ArtIndex>(folder)), compiler_(std::make_unique<ClipCompiler>(*index_)) {}

ArtLibrary::~ArtLibrary() = default;

std::shared_ptr<const ClipDefinition> ArtLibrary::find(std::string_view name) {
    return compiler_->find(name);
}

double ArtLibrary::textHeight(const TextGraphic& text) const {
    return measureTextHeight(text);
}

std::vector<std::string> ArtLibrary::check() {
    std::vector<std::string> mistakes;
    const auto note = [&](const ArtError& error) {
        // One fault can turn up through several declarations that use it, so a message already
        // noted is dropped.
        if (std::ranges::find(mistakes, error.what()) == mistakes.end()) mistakes.emplace_back(error.what());
    };
    std::ranges::for_each(index_->clashes(), note);
    for (const auto& declaration : index_->declarations()) {
        // Catching inside the loop lets the check go on to the next declaration; each one reports
        // its first error at most.
        try {
            check(declaration);
        } catch (const ArtError& error) {
            note(error);
        }
    }
    return mistakes;
}

void ArtLibrary::check(const ArtIndex::Declaration& declaration) {
    const auto fail = [&](const std::string& problem) {
        throw ArtError(declaration.file->name, declaration.line, problem);
    };
    if (declaration.kind == ArtIndex::kSymbol) {
        compiler_->check(declaration);
    } else if (declaration.kind == ArtIndex::kDrawing) {
        // Cutting the drawing is itself part of the check, because a faulty sheet throws here.
        if (index_->drawing(declaration)->bounds().empty())
            fail("the drawing \"" + declaration.name + "\" is empty");
    } else if (!compiler_->puppets().check(declaration)) {
        fail("unknown kind of declaration \"" + declaration.kind + '"');
    }
}

}  // namespace pellimo

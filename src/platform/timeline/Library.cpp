/*
 * Makes clips and pictures from definitions; the overloads that take a name find the definition
 * first and pass it on.
 */
#include "platform/timeline/Library.h"

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/timeline/ClipDefinition.h"

namespace pellimo {

Subscription Library::bind(std::string name, Factory factory) {
    return bound_[std::move(name)].subscribe(
        [factory = std::move(factory)](std::shared_ptr<MovieClip>& made) { made = factory(); });
}

std::shared_ptr<MovieClip> Library::create(std::string_view name) {
    const auto definition = find(name);
    return definition ? create(definition) : nullptr;
}

std::shared_ptr<MovieClip> Library::create(const ClipDefinitionPtr& definition) {
    std::shared_ptr<MovieClip> made;
    // If no factory fills in the clip, it stays null and a plain MovieClip is made instead.
    if (const auto bound = bound_.find(definition->name); bound != bound_.end()) bound->second.call(made);
    return made ? made : std::make_shared<MovieClip>(*this, definition);
}

BitmapDataPtr Library::createBitmap(std::string_view name) {
    const auto definition = find(name);
    return definition ? createBitmap(definition) : nullptr;
}

BitmapDataPtr Library::createBitmap(const ClipDefinitionPtr& definition) {
    if (!definition->canvas) return nullptr;
    const Rect& canvas = *definition->canvas;
    // The clip is built directly, so a factory bound to this symbol is not run for its picture. A
    // canvas at (-20, -10) shifts the drawing by (20, 10), which puts its corner at the bitmap's
    // origin.
    return BitmapData::draw({canvas.width, canvas.height}, kTransparent, MovieClip(*this, definition),
                            Matrix::translation(-canvas.x, -canvas.y));
}

}  // namespace pellimo

/*
 * Turns the content of a placed child into a display object: a shape, a text field, a clip from
 * the library or a holder with a finished picture.
 */
#include "platform/timeline/Contents.h"

#include "platform/display/MovieClip.h"
#include "platform/timeline/Library.h"

namespace pellimo {

std::shared_ptr<DisplayObject> GraphicContent::create(Library&) const {
    return std::make_shared<Shape>(graphics_.at(1));
}

void GraphicContent::showFrame(DisplayObject& object, int frame, bool) const {
    // The cast relies on the object coming from create() above, which has already set the only
    // graphic of a list that does not move.
    if (graphics_.moves()) static_cast<Shape&>(object).setGraphic(graphics_.at(frame));
}

std::shared_ptr<DisplayObject> TextContent::create(Library&) const {
    auto field = std::make_shared<TextField>(text_);
    field->acceptInput(inputLength_);
    return field;
}

std::shared_ptr<DisplayObject> ClipContent::create(Library& library) const {
    return library.create(definition_);
}

const ClipDefinition* clipOf(const ChildDefinition& child) {
    const auto* content = dynamic_cast<const ClipContent*>(child.content.get());
    return content ? content->definition().get() : nullptr;
}

std::shared_ptr<DisplayObject> PictureContent::create(Library& library) const {
    auto picture = picture_.lock();
    // The weak pointer lets instances share one picture while any of them keeps it alive; after
    // that it is drawn anew.
    if (!picture) picture_ = picture = library.createBitmap(definition_);
    // A bitmap's origin is its top left; the holder puts the symbol's own origin back.
    auto holder = std::make_shared<MovieClip>();
    holder->add<Bitmap>(std::move(picture)).setPosition({definition_->canvas->x, definition_->canvas->y});
    return holder;
}

}  // namespace pellimo

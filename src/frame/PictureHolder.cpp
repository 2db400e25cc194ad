/*
 * Keeps one bitmap in the clip and gives it each new picture, setting `_missing` first, while
 * `picture` has not yet been moved away.
 */
#include "frame/PictureHolder.h"

#include "platform/display/Container.h"

namespace pellimo {

PictureHolder::PictureHolder(Container& holder)
    : missing_(holder.find("_missing")), bitmap_(holder.add<Bitmap>()) {}

void PictureHolder::show(BitmapDataPtr picture) {
    if (missing_) missing_->setVisible(!picture);
    bitmap_.setBitmapData(std::move(picture));
    bitmap_.centre();
}

}  // namespace pellimo

/*
 * Records a display object's drawing as a reusable picture, and lets shapes and bitmaps add their
 * graphic to a draw list.
 */
#include "platform/display/Bitmap.h"

namespace pellimo {

BitmapDataPtr BitmapData::draw(Size size, Color background, const DisplayObject& source,
                               const Matrix& matrix) {
    DrawList list;
    // A fully transparent background adds no box to the list.
    if (background.alpha > 0)
        list.add(std::make_shared<Box>(Rect{0, 0, size.width, size.height}, BoxStyle{background}), {});
    source.drawWithEffects(list, matrix, 1);
    return std::make_shared<BitmapData>(size, std::move(list));
}

void Shape::drawContents(DrawList& list, const Matrix& matrix) const {
    if (graphic_ && !graphic_->unseen()) list.add(graphic_, matrix);
}

std::shared_ptr<Bitmap> Bitmap::centred(BitmapDataPtr data) {
    auto bitmap = std::make_shared<Bitmap>(std::move(data));
    // A picture of 100 by 40 is placed at (-50, -20).
    bitmap->centre();
    return bitmap;
}

}  // namespace pellimo

#pragma once

#include "platform/display/Bitmap.h"

namespace pellimo {

/// Shows a picture in the middle of a clip. The clip may have a child `_missing`, which is seen
/// only while there is no picture to show.
class PictureHolder {
public:
    explicit PictureHolder(Container& holder);

    void show(BitmapDataPtr picture);
    BitmapDataPtr picture() const { return bitmap_.bitmapData(); }

private:
    DisplayObject* const missing_;
    Bitmap& bitmap_;
};

}  // namespace pellimo

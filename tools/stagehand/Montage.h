#pragma once

#include <string>
#include <vector>

#include "host/renderer/Image.h"
#include "platform/display/Bitmap.h"

namespace pellimo {

/// Captioned pictures in rows: a contact sheet or a storyboard.
class Montage {
public:
    void add(BitmapDataPtr picture, std::string caption) {
        cells_.push_back({std::move(picture), std::move(caption)});
    }

    /// With 0 for either, it is chosen so that the whole suits a screen.
    Image paint(int columns = 0, double scale = 0) const;

private:
    struct Cell {
        BitmapDataPtr picture;
        std::string caption;
    };

    std::vector<Cell> cells_;
};

}  // namespace pellimo

#pragma once

#include <optional>

#include "host/renderer/Image.h"

namespace pellimo {

/// A graphic's pixels, with a clear border of one pixel all round; or a tile of them.
class Raster {
public:
    /// `toGraphic` leads from the image's pixels to the graphic's own coordinates. The raster answers for
    /// the samples whose upper left pixel lies within `core` from the image's corner: all but the last
    /// column and row, unless it is a tile, which needs the first column and row of the tiles after it.
    Raster(Image image, const Matrix& toGraphic, std::optional<Size> core = std::nullopt);

    const Image& image() const { return image_; }
    const Matrix& toGraphic() const { return toGraphic_; }
    const Size& core() const { return core_; }
    /// A rectangle of wholly opaque pixels round the middle; it may be empty.
    const Rect& solid() const { return solid_; }

    /// Paints the raster, turned and scaled with bilinear filtering, over `area` of `target`. `sampling`
    /// leads from the target's pixels to the raster's.
    ///
    /// This is the renderer's hot loop. It is several times faster than cairo's because it counts on
    /// flat colours: most samples fall between four equal pixels and need no arithmetic.
    void paintTransformed(Image& target, const Rect& area, const Matrix& sampling, double alpha) const;

private:
    Image image_;
    Matrix toGraphic_;
    Size core_;
    Rect solid_;
};

/// An image of `width` by `height` pixels in which each pixel is the average of what it covers of `source`.
/// `toSource` leads from its pixels to those of `source`, and only scales and moves; outside `source` all
/// is clear.
Image shrink(const Image& source, int width, int height, const Matrix& toSource);

}  // namespace pellimo

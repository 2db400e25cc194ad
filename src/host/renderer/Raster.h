#pragma once

#include "host/renderer/Image.h"

namespace pellimo {

/// A graphic's pixels, with a clear border of one pixel all round.
class Raster {
public:
    /// `toGraphic` leads from the image's pixels to the graphic's own coordinates.
    Raster(Image image, const Matrix& toGraphic);

    const Image& image() const { return image_; }
    const Matrix& toGraphic() const { return toGraphic_; }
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
    Rect solid_;
};

}  // namespace pellimo

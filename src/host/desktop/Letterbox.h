#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Geometry.h"

namespace pellimo {

/// Where the phone's screen lies in the window: as large as fits, centred, on whole pixels.
class Letterbox {
public:
    Letterbox(Size screen, Size window)
        : scale_(std::min(window.width / screen.width, window.height / screen.height)) {
        area_.width = std::round(screen.width * scale_);
        area_.height = std::round(screen.height * scale_);
        area_.x = std::floor((window.width - area_.width) / 2);
        area_.y = std::floor((window.height - area_.height) / 2);
    }

    /// Window pixels to one of the screen's.
    double scale() const { return scale_; }
    const Rect& area() const { return area_; }

    /// The point of the screen at a point of the window, or the nearest one when that is outside.
    Point toScreen(Point window) const {
        const Point inside{std::max(0.0, std::min(window.x - area_.x, area_.width - 1)),
                           std::max(0.0, std::min(window.y - area_.y, area_.height - 1))};
        return inside * (1 / scale_);
    }

private:
    double scale_;
    Rect area_;
};

}  // namespace pellimo

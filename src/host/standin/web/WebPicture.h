#pragma once

#include <memory>
#include <string_view>

#include "host/renderer/CairoGraphic.h"

namespace pellimo {

/// A PNG or SVG file as a graphic of its natural size, with its origin at the top left.
class WebPicture : public CairoGraphic {
public:
    /// Scratch surfaces as large as the drawn picture that a paint composes (see `SvgCost`).
    virtual double layers() const { return 0; }
    /// Memory that the picture holds while it lives.
    virtual std::size_t bytes() const { return 0; }
};

/// Null for anything else, and for a picture too large for a phone's screen. Throws `TooCostly` for an
/// SVG file that asks more than a web view draws.
std::shared_ptr<const WebPicture> decodePicture(std::string_view bytes);

}  // namespace pellimo

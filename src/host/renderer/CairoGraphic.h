#pragma once

#include <cairo.h>

#include "platform/display/Graphic.h"

namespace pellimo {

/// A graphic of the host's own, such as an SVG drawing or a web page, which knows how to paint itself.
class CairoGraphic : public Graphic {
public:
    /// Paints in the graphic's own coordinates. It may be called on any thread, while the game stands still.
    virtual void paint(cairo_t* cairo) const = 0;
};

}  // namespace pellimo

#pragma once

#include <cstdint>
#include <memory>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace pellimo {

/// Something that can be painted: a drawing, a box, a text, a bitmap. A graphic never changes, so the
/// renderer knows it by its id and may keep its pixels.
class Graphic {
public:
    Graphic();
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;
    virtual ~Graphic() = default;

    std::uint64_t id() const { return id_; }
    /// Nothing is painted outside these.
    virtual Rect bounds() const = 0;
    /// Whether a finger at this point is on the graphic.
    virtual bool covers(Point point) const { return bounds().contains(point); }
    /// True for a graphic that has no paint at all.
    virtual bool unseen() const { return false; }

private:
    std::uint64_t id_;
};

using GraphicPtr = std::shared_ptr<const Graphic>;

struct BoxStyle {
    Color fill = kTransparent;
    /// The line lies inside the box.
    Color stroke = kTransparent;
    double strokeWidth = 0;
    double radius = 0;
};

/// A rectangle, perhaps rounded and outlined. Without colours it is a hit area: unseen but solid.
class Box final : public Graphic {
public:
    explicit Box(Rect rect, BoxStyle style = {}) : rect_(rect), style_(style) {}

    Rect bounds() const override { return rect_; }
    const BoxStyle& style() const { return style_; }
    bool unseen() const override { return style_.fill.alpha == 0 && style_.stroke.alpha == 0; }

private:
    Rect rect_;
    BoxStyle style_;
};

}  // namespace pellimo

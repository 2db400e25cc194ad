#pragma once

#include "platform/display/DisplayObject.h"

namespace pellimo {

/// A finished picture of a fixed size, with its origin at the top left. It remembers what was drawn
/// rather than pixels, so it is sharp at any scale and costs nothing until it is shown.
class BitmapData final : public Graphic {
public:
    BitmapData(Size size, DrawList contents) : size_(size), contents_(std::move(contents)) {}

    /// A picture of what `source` holds now, over `background`. `matrix` takes the place of the source's
    /// own position, scale, alpha and visibility.
    static std::shared_ptr<const BitmapData> draw(Size size, Color background, const DisplayObject& source,
                                                  const Matrix& matrix = {});

    double width() const { return size_.width; }
    double height() const { return size_.height; }
    Rect bounds() const override { return {0, 0, size_.width, size_.height}; }
    const DrawList& contents() const { return contents_; }

private:
    Size size_;
    DrawList contents_;
};

using BitmapDataPtr = std::shared_ptr<const BitmapData>;

/// Shows one graphic, or nothing. A finger on a shape counts as a finger on its container.
class Shape : public DisplayObject {
public:
    explicit Shape(GraphicPtr graphic = nullptr) : graphic_(std::move(graphic)) {}

    const GraphicPtr& graphic() const { return graphic_; }
    void setGraphic(GraphicPtr graphic) { graphic_ = std::move(graphic); }

    Rect localBounds() const override { return graphic_ ? graphic_->bounds() : Rect{}; }
    void drawContents(DrawList& list, const Matrix& matrix) const override;

protected:
    bool covers(Point local) const override { return graphic_ && graphic_->covers(local); }

private:
    GraphicPtr graphic_;
};

/// Shows bitmap data, or nothing; all of its rectangle takes the pointer, transparent or not.
class Bitmap final : public Shape {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr) : Shape(std::move(data)) {}

    /// A bitmap with its middle on its parent's origin.
    static std::shared_ptr<Bitmap> centred(BitmapDataPtr data);

    BitmapDataPtr bitmapData() const { return std::dynamic_pointer_cast<const BitmapData>(graphic()); }
    void setBitmapData(BitmapDataPtr data) { setGraphic(std::move(data)); }
    /// Moves the middle of the picture onto the parent's origin.
    void centre() { setPosition({-width() / 2, -height() / 2}); }
};

}  // namespace pellimo

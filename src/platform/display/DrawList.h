#pragma once

#include <cstddef>
#include <vector>

#include "platform/display/Graphic.h"

namespace pellimo {

/// What is done to an object and everything in it, as one picture, in this order.
struct Effects {
    /// Only what this graphic covers shows, or takes the pointer. It lies in the object's coordinates.
    GraphicPtr mask;
    /// Width of a white edge all round, as on a die-cut sticker.
    double rim = 0;
    bool grey = false;
    ColorTransform color;

    bool operator==(const Effects&) const = default;
};

/// A display tree flattened into paint order. It owns what it shows, so it stays as it was taken.
class DrawList {
public:
    /// A graphic, or, when there is none, the head of a group made of the items up to `groupEnd`.
    struct Item {
        GraphicPtr graphic;
        Matrix matrix;
        double alpha = 1;
        std::shared_ptr<const Effects> effects = nullptr;
        std::size_t groupEnd = 0;
    };

    void add(GraphicPtr graphic, const Matrix& matrix, double alpha = 1);

    /// What is added between these two calls is painted together and then treated as one picture, so
    /// that a fading figure does not show its joints.
    std::size_t beginGroup(const Effects& effects, const Matrix& matrix, double alpha);
    void endGroup(std::size_t head);

    const std::vector<Item>& items() const { return items_; }

private:
    std::vector<Item> items_;
};

}  // namespace pellimo

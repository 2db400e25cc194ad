#pragma once

#include <optional>

#include "platform/display/Container.h"
#include "platform/display/DrawList.h"
#include "platform/display/TextField.h"

namespace pellimo {

/// The box round what an object paints as it now stands, in the stage's coordinates. Unlike its bounding
/// box, it leaves out the parts that are hidden or not on their frame.
inline Rect paintedBounds(const DisplayObject& object) {
    DrawList list;
    object.draw(list, object.parent() ? object.parent()->stageMatrix() : Matrix{});
    std::optional<Rect> seen;
    for (const DrawList::Item& item : list.items()) {
        if (!item.graphic || item.alpha <= 0) continue;
        const Rect box = item.matrix.apply(item.graphic->bounds());
        seen = seen ? seen->united(box) : box;
    }
    return seen.value_or(Rect{});
}

/// Whether the object shows a text anywhere inside it, as a word burst does.
inline bool showsText(const DisplayObject& object) {
    if (!object.visible() || !object.present()) return false;
    if (dynamic_cast<const TextField*>(&object)) return true;
    const auto* container = dynamic_cast<const Container*>(&object);
    if (!container) return false;
    for (const auto& child : container->children())
        if (showsText(*child)) return true;
    return false;
}

}  // namespace pellimo

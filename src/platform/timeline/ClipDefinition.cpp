/*
 * Looks up stretches of presence, labels and children in the definitions by linear search, where
 * the first match wins.
 */
#include "platform/timeline/ClipDefinition.h"

namespace pellimo {

// Both ends of a range count: with 5 to 9 and 20 to 30, frame 25 gives 20 and frame 12 gives
// nothing.
std::optional<int> ChildDefinition::presentSince(int frame) const {
    if (during.empty()) return 1;
    for (const FrameRange& range : during) {
        if (frame >= range.first && frame <= range.last) return range.first;
    }
    return std::nullopt;
}

std::optional<int> ClipDefinition::frameOf(std::string_view label) const {
    for (const auto& [frame, text] : labels) {
        if (text == label) return frame;
    }
    return std::nullopt;
}

const ChildDefinition* ClipDefinition::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &ChildDefinition::name);
    return found == children.end() ? nullptr : &*found;
}

}  // namespace pellimo

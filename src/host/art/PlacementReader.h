#pragma once

#include <array>

#include "host/art/ArtNode.h"
#include "platform/timeline/ClipDefinition.h"

namespace pellimo {

/// The keys that say where, when and how a child of any kind is shown.
inline constexpr auto kPlacementKeys = std::to_array<std::string_view>(
    {"name", "at", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "flip", "pivot", "hop",
     "shake", "sway", "spin", "during", "hidden", "input"});

/// A child with everything filled in that those keys say, on a timeline of `frames` frames.
ChildDefinition readPlacement(const ArtNode& node, int frames);

}  // namespace pellimo

#pragma once

#include <array>

#include "host/art/ArtNode.h"
#include "platform/display/TextField.h"

namespace pellimo {

inline constexpr auto kTextKeys = std::to_array<std::string_view>(
    {"size", "color", "bold", "outline", "leading", "width", "height", "align", "valign", "typing"});

/// The text of a `text` child, in a box that is centred on the origin.
std::shared_ptr<const TextGraphic> readText(const ArtNode& child);

/// [colour, width]
std::pair<Color, double> readLine(const ArtNode& line);

}  // namespace pellimo

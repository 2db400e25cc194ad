#pragma once

#include <memory>
#include <string_view>

#include "host/renderer/CairoGraphic.h"

namespace pellimo {

/// A PNG or SVG file as a graphic of its natural size, with its origin at the top left. Null for anything
/// else, and for a picture too large for a phone's screen.
std::shared_ptr<const CairoGraphic> decodePicture(std::string_view bytes);

}  // namespace pellimo

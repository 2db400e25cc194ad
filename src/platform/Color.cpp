/*
 * Reads colours from hexadecimal text and builds the transform that blends towards a colour.
 */
#include "platform/Color.h"

#include <charconv>

namespace pellimo {

std::optional<Color> Color::parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "12G456" is refused.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    if (text.size() == 6) return rgb(value);
    Color color = rgb(value >> 8);
    color.alpha = std::uint8_t(value);
    return color;
}

// At 0.25 towards a red of 200, a red of 100 becomes 75 + 50 = 125. The alpha of `color` plays no
// part.
ColorTransform ColorTransform::tint(Color color, double amount) {
    const double kept = 1 - amount;
    return {{kept, kept, kept}, {color.red * amount, color.green * amount, color.blue * amount}};
}

}  // namespace pellimo

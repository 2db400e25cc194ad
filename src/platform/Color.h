#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pellimo {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    /// The opaque colour 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t value) {
        return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value), 255};
    }
    /// Reads RRGGBB or RRGGBBAA, with or without a leading '#'.
    static std::optional<Color> parse(std::string_view text);

    bool operator==(const Color&) const = default;
};

inline constexpr Color kTransparent{};
inline constexpr Color kWhite = Color::rgb(0xffffff);
inline constexpr Color kBlack = Color::rgb(0x000000);

/// Each of red, green and blue becomes value x multiplier + offset, on the scale 0 to 255.
struct ColorTransform {
    std::array<double, 3> multiplier{1, 1, 1};
    std::array<double, 3> offset{0, 0, 0};

    /// Moves every colour towards `color`: not at all at 0, all the way at 1.
    static ColorTransform tint(Color color, double amount);

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace pellimo

#pragma once

#include <cairo.h>

namespace pellimo {

class TextGraphic;

/// The family name of the game's one font.
inline constexpr const char* kFontFamily = "MotoyaLMaru";

/// The height of the text at its full size, wrapped to its box.
double measureTextHeight(const TextGraphic& text);
/// The width of its longest line.
double measureTextWidth(const TextGraphic& text);
/// Paints in the text's own coordinates. The lines break alike at every scale.
void paintText(cairo_t* cairo, const TextGraphic& text);

}  // namespace pellimo

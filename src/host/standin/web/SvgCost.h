#pragma once

#include <optional>
#include <string_view>

namespace pellimo {

/// What drawing an SVG file asks of the SVG library, judged from its markup with every reference followed,
/// so that a chain of `<use>` counts as all that it draws.
struct SvgCost {
    /// Elements drawn; a long path or text counts as several.
    double elements = 0;
    /// Scratch surfaces as large as the whole picture that the library composes: one for each group seen
    /// through, more for a mask, and for each filter step as many as it is dear.
    double layers = 0;
    /// False when the file asks for more than a web view draws: too much, a reference that leads round or
    /// too deep, a filter step that is dear or unknown, an embedded picture, entities, or a style sheet
    /// that could hide layers from this count. The numbers are then incomplete.
    bool modest = true;
};

/// None for a file that is not XML.
std::optional<SvgCost> measureSvg(std::string_view bytes);

}  // namespace pellimo

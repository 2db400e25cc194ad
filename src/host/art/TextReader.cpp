/*
 * Turns a text node of the art files into a TextGraphic whose box is centred on the origin. The
 * style is read first, because the size of the box is estimated from it and from the runs of the
 * markup. A width or height in the node takes precedence over the estimate.
 */
#include "host/art/TextReader.h"

#include <cmath>

namespace pellimo {
namespace {

constexpr Color kInk = Color::rgb(0x4a3228);

// The names must stand in the order of the enum, since the index becomes the value: "right" is at
// 2 and gives Align(2). Without a node the text is centred.
TextStyle::Align readAlign(const ArtNode* node, std::array<std::string_view, 3> names) {
    if (!node) return TextStyle::Align::Centre;
    const auto found = std::ranges::find(names, node->text());
    if (found == names.end()) node->fail("unknown alignment \"" + node->text() + '"');
    return TextStyle::Align(found - names.begin());
}

/// The font sets ASCII at half width and everything else at full, so no layout is needed to measure it.
Size naturalSize(const std::vector<TextRun>& runs, const TextStyle& style, std::optional<double> wrapWidth) {
    Size size;
    double lineWidth = 0;
    double largest = style.size;
    const auto endLine = [&] {
        size.width = std::max(size.width, lineWidth);
        // A line of width 250 wrapped at 100 counts as three. An empty line still counts as one.
        size.height +=
            largest * style.leading * (wrapWidth ? std::max(1.0, std::ceil(lineWidth / *wrapWidth)) : 1);
        lineWidth = 0;
    };
    for (const TextRun& run : runs) {
        const double letter = run.size.value_or(style.size);
        largest = std::max(largest, letter);
        for (const unsigned char byte : run.text) {
            if (byte == '\n') {
                endLine();
            } else if (byte < 0x80 || byte >= 0xc0) {
                lineWidth += byte < 0x80 ? letter / 2 : letter;
            }
        }
    }
    // The last line has no newline to close it.
    endLine();
    return {size.width + largest / 2, size.height};
}

}  // namespace

std::pair<Color, double> readLine(const ArtNode& line) {
    if (line.list().size() != 2) line.fail("[colour, width] belongs here");
    return {line.list()[0].color(), line.list()[1].number()};
}

std::shared_ptr<const TextGraphic> readText(const ArtNode& child) {
    TextStyle style;
    style.size = child.numberOr("size", style.size);
    style.color = child.colorOr("color", kInk);
    style.bold = child.flagOr("bold", false);
    style.leading = child.numberOr("leading", style.leading);
    style.align = readAlign(child.find("align"), {"left", "center", "right"});
    style.verticalAlign = readAlign(child.find("valign"), {"top", "middle", "bottom"});
    if (const ArtNode* outline = child.find("outline"))
        std::tie(style.outline, style.outlineWidth) = readLine(*outline);

    std::vector<TextRun> runs = parseMarkup(child.at("text").text());
    const ArtNode* given = child.find("width");
    // A given width also decides where lines wrap, and so the natural height. This must come
    // before the runs are moved away below.
    const Size natural = naturalSize(runs, style, given ? std::optional(given->number()) : std::nullopt);
    const double width = child.numberOr("width", natural.width);
    const double height = child.numberOr("height", natural.height);
    return std::make_shared<TextGraphic>(std::move(runs), style, Rect{-width / 2, -height / 2, width, height},
                                         false);
}

}  // namespace pellimo

/*
 * Turns strings and markup into runs, and shows them through a TextGraphic that never changes. A
 * new text, box, colour or caret therefore means a new graphic, built from the parts of the old
 * one that stay. setText, setMarkup, type and erase all go through setRuns.
 */
#include "platform/display/TextField.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace pellimo {
namespace {

constexpr std::array<std::pair<std::string_view, char>, 6> kEscapes{
    {{"<br>", '\n'}, {"<br/>", '\n'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}}};
constexpr std::string_view kFontOpen = "<font";
constexpr std::string_view kFontClose = "</font>";

bool beginsCharacter(char byte) {
    // In UTF-8 the later bytes of a character have the form 10xxxxxx: of "é", C3 A9, only C3
    // counts.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

/// The value of `name="…"` or `name='…'` in a tag.
std::string_view attribute(std::string_view tag, std::string_view name) {
    const std::size_t start = tag.find(std::string(name) + '=');
    if (start == std::string_view::npos) return {};
    tag.remove_prefix(start + name.size() + 1);
    // The first character is taken as the quote and the value ends at its next match: `"24">`
    // gives 24. Without a match the rest of the tag is returned.
    return tag.empty() ? tag : tag.substr(1, tag.find(tag.front(), 1) - 1);
}

TextRun withFont(TextRun run, std::string_view tag) {
    const std::string_view size = attribute(tag, "size");
    double value = 0;
    std::from_chars(size.data(), size.data() + size.size(), value);
    // A missing or unreadable size leaves 0 here, so the surrounding font's size stays.
    if (value > 0) run.size = value;
    if (const auto color = Color::parse(attribute(tag, "color"))) run.color = color;
    return run;
}

}  // namespace

std::vector<TextRun> parseMarkup(std::string_view markup) {
    // A stack of open fonts, whose first entry is the field's own style. Its entries hold no text,
    // so a copy starts an empty run.
    std::vector<TextRun> fonts(1);
    std::vector<TextRun> runs(1);
    while (!markup.empty()) {
        const auto escape =
            std::ranges::find_if(kEscapes, [&](const auto& e) { return markup.starts_with(e.first); });
        std::size_t used = 1;
        if (escape != kEscapes.end()) {
            runs.back().text += escape->second;
            used = escape->first.size();
        } else if (markup.starts_with(kFontOpen) && markup.find('>') != std::string_view::npos) {
            used = markup.find('>') + 1;
            fonts.push_back(withFont(fonts.back(), markup.substr(0, used)));
            runs.push_back(fonts.back());
        } else if (markup.starts_with(kFontClose)) {
            used = kFontClose.size();
            // The first entry stays, so a surplus closing tag does no more than start a run.
            if (fonts.size() > 1) fonts.pop_back();
            runs.push_back(fonts.back());
        } else {
            runs.back().text += markup.front();
        }
        markup.remove_prefix(used);
    }
    // Tags leave empty runs where no text follows: `<font size="24">b</font>` ends as the single
    // run "b".
    std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
    return runs;
}

TextField::TextField(TextStyle style, Rect box)
    : Shape(std::make_shared<TextGraphic>(std::vector<TextRun>{}, style, box, false)) {}

std::string TextField::text() const {
    std::string text;
    for (const TextRun& run : layout().runs) text += run.text;
    return text;
}

void TextField::setText(std::string_view text) {
    setRuns({{std::string(text)}});
}

void TextField::setMarkup(std::string_view markup) {
    setRuns(parseMarkup(markup));
}

void TextField::setRuns(std::vector<TextRun> runs) {
    // Keeping the graphic keeps its id, and with it the pixels the renderer may hold.
    if (runs == layout().runs) return;
    setGraphic(std::make_shared<TextGraphic>(std::move(runs), layout().style, layout().box, layout().caret));
}

void TextField::setBox(Rect box) {
    setGraphic(std::make_shared<TextGraphic>(layout().runs, layout().style, box, layout().caret));
}

void TextField::setColor(Color color) {
    TextStyle style = layout().style;
    style.color = color;
    setGraphic(std::make_shared<TextGraphic>(layout().runs, style, layout().box, layout().caret));
}

void TextField::showCaret(bool caret) {
    setGraphic(std::make_shared<TextGraphic>(layout().runs, layout().style, layout().box, caret));
}

void TextField::type(std::string_view typed) {
    std::string value = text();
    auto length = std::size_t(std::ranges::count_if(value, beginsCharacter));
    for (const char byte : typed) {
        if (static_cast<unsigned char>(byte) < ' ') continue;
        // Counts characters, not bytes. With room for one more, typing "éx" adds both bytes of "é"
        // and stops at "x".
        if (beginsCharacter(byte) && ++length > maxLength_) break;
        value += byte;
    }
    // The result is one run in the field's style, without fonts from earlier markup.
    setText(value);
}

void TextField::erase() {
    std::string value = text();
    while (!value.empty() && !beginsCharacter(value.back())) value.pop_back();
    // The later bytes are gone by now, so this takes the character's first byte.
    if (!value.empty()) value.pop_back();
    setText(value);
}

DisplayObject::Hit TextField::pickContents(Point local) {
    Hit hit = Shape::pickContents(local);
    // An input field claims the touch for itself, while plain text leaves the target as Shape
    // chose it.
    if (hit.touched && isInput()) hit.target = this;
    return hit;
}

}  // namespace pellimo

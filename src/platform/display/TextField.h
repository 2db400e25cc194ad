#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/Bitmap.h"

namespace pellimo {

struct TextStyle {
    /// Left or top, middle, right or bottom.
    enum class Align { Start, Centre, End };

    double size = 28;
    Color color = kBlack;
    bool bold = false;
    Align align = Align::Start;
    Align verticalAlign = Align::Start;
    /// Distance of the lines, in sizes.
    double leading = 1.3;
    /// An edge around the letters.
    Color outline = kTransparent;
    double outlineWidth = 0;
};

/// A stretch of text, with what it has different from its field's style.
struct TextRun {
    std::string text;
    std::optional<double> size = std::nullopt;
    std::optional<Color> color = std::nullopt;

    bool operator==(const TextRun&) const = default;
};

/// Reads `<br>`, `<font size="24" color="#ff0000">`, `</font>` and the entities `&lt;`, `&gt;`,
/// `&amp;` and `&quot;`. Anything else is text.
std::vector<TextRun> parseMarkup(std::string_view markup);

/// Text wrapped inside a box. It is set smaller when it would not fit, so it is never cut off.
class TextGraphic final : public Graphic {
public:
    TextGraphic(std::vector<TextRun> runs, TextStyle style, Rect box, bool caret)
        : runs(std::move(runs)), style(style), box(box), caret(caret) {}

    Rect bounds() const override { return box.grown(style.outlineWidth); }

    const std::vector<TextRun> runs;
    const TextStyle style;
    const Rect box;
    const bool caret;
};

/// Shows text, and, as an input field, takes the keyboard when it is tapped.
class TextField final : public Shape {
public:
    TextField(TextStyle style, Rect box);
    explicit TextField(std::shared_ptr<const TextGraphic> text) : Shape(std::move(text)) {}

    /// Without markup.
    std::string text() const;
    void setText(std::string_view text);
    void setMarkup(std::string_view markup);
    const TextGraphic& layout() const { return static_cast<const TextGraphic&>(*graphic()); }
    void setBox(Rect box);
    void setColor(Color color);

    /// Makes this an input field that takes up to `maxLength` typed characters.
    void acceptInput(std::size_t maxLength) { maxLength_ = maxLength; }
    bool isInput() const { return maxLength_ > 0; }

protected:
    Hit pickContents(Point local) override;

private:
    friend class Display;

    void setRuns(std::vector<TextRun> runs);
    void showCaret(bool caret);
    void type(std::string_view typed);
    void erase();

    std::size_t maxLength_ = 0;
};

}  // namespace pellimo

#include "host/renderer/TextPainter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <mutex>

#include "host/renderer/Image.h"
#include "platform/display/TextField.h"

namespace pellimo {
namespace {

template <typename T>
using GObjectPtr = std::unique_ptr<T, DestroyWith<g_object_unref>>;

/// The font has one weight; bold is a line of this share of the size round each letter.
constexpr double kBoldLine = 0.045;
constexpr double kShrinkStep = 0.95;
constexpr double kSmallestShrink = 0.3;
/// A phrase of up to this many letters is a word or two, which a break would cut in half ("ただい/ま"): it is
/// set smaller rather than broken. A longer one is a sentence written without spaces, which may break
/// anywhere.
constexpr long kShortPhrase = 8;

/// Without hinting, so that measures do not depend on the scale of painting.
PangoContext* textContext() {
    static const GObjectPtr<PangoContext> context = [] {
        GObjectPtr<PangoContext> made(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        const std::unique_ptr<cairo_font_options_t, DestroyWith<cairo_font_options_destroy>> options(
            cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made.get(), options.get());
        pango_context_set_round_glyph_positions(made.get(), false);
        pango_context_set_language(made.get(), pango_language_from_string("ja"));
        return made;
    }();
    return context.get();
}

/// Just past the space, line end or punctuation that closes the phrase.
std::size_t endOfPhrase(std::string_view letters, std::size_t start) {
    std::size_t end = letters.size();
    for (const std::string_view mark : {" ", "\n", "、", "。"}) {
        if (const auto found = letters.find(mark, start); found != std::string_view::npos)
            end = std::min(end, found + mark.size());
    }
    return end;
}

/// Pango's objects serve one thread at a time.
std::mutex pangoMutex;

/// A text broken into lines at some share of its size.
class Paragraph {
public:
    Paragraph(const TextGraphic& text, double shrink)
        : text_(text), shrink_(shrink), layout_(pango_layout_new(textContext())) {
        const std::unique_ptr<PangoAttrList, DestroyWith<pango_attr_list_unref>> attributes(
            pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_family_new(kFontFamily));
        pango_attr_list_insert(attributes.get(), sizeAttribute(text.style.size));
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
        std::string letters;
        for (const TextRun& run : text.runs) {
            PangoAttribute* size = sizeAttribute(run.size.value_or(text.style.size));
            size->start_index = unsigned(letters.size());
            // Pasted text may be any bytes at all.
            letters +=
                std::unique_ptr<char, DestroyWith<g_free>>(g_utf8_make_valid(run.text.c_str(), -1)).get();
            size->end_index = unsigned(letters.size());
            runEnds_.push_back(int(letters.size()));
            // An attribute of its own keeps each run's letters apart, even from equal neighbours.
            pango_attr_list_insert(attributes.get(), size);
            PangoAttribute* mark = pango_attr_foreground_new(guint16(runEnds_.size()), 0, 0);
            mark->start_index = size->start_index;
            mark->end_index = size->end_index;
            pango_attr_list_insert(attributes.get(), mark);
        }
        keepPhrasesWhole(letters, attributes.get());
        constexpr std::array kAlignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
        pango_layout_set_text(layout_.get(), letters.c_str(), -1);
        pango_layout_set_attributes(layout_.get(), attributes.get());
        pango_layout_set_width(layout_.get(), pango_units_from_double(text.box.width));
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout_.get(), kAlignments[std::size_t(text.style.align)]);
    }

    /// From the top of the first line's letters to the foot of the last's.
    double height() const {
        int units = 0;
        pango_layout_get_size(layout_.get(), nullptr, &units);
        return pango_units_to_double(units) + gap() * (pango_layout_get_line_count(layout_.get()) - 1);
    }

    double width() const {
        int units = 0;
        pango_layout_get_size(layout_.get(), &units, nullptr);
        return pango_units_to_double(units);
    }

    double gap() const { return size() * (text_.style.leading - 1); }

    bool fits() const {
        constexpr double kRounding = 0.5;
        return height() <= text_.box.height + kRounding && width() <= text_.box.width + kRounding;
    }

    void paint(cairo_t* cairo) const {
        const TextStyle& style = text_.style;
        const double spare = text_.box.height - height();
        // A box with room to spare keeps half a gap clear at its edge, as between the lines.
        const double margin = std::clamp(spare / 2, 0.0, std::max(gap() / 2, 0.0));
        cairo_translate(cairo, text_.box.x,
                        text_.box.y + margin + (spare - 2 * margin) * int(style.verticalAlign) / 2);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        const double weight = style.bold ? size() * kBoldLine : 0;
        if (style.outlineWidth > 0)
            paintLetters(cairo, weight + 2 * style.outlineWidth * shrink_, style.outline);
        paintLetters(cairo, weight, std::nullopt);
        if (text_.caret) paintCaret(cairo);
    }

private:
    double size() const { return text_.style.size * shrink_; }

    PangoAttribute* sizeAttribute(double size) const {
        return pango_attr_size_new_absolute(pango_units_from_double(size * shrink_));
    }

    /// Japanese may break between any two letters, but where it is written with spaces, as for children, a
    /// break inside a phrase is hard to read. Only a long phrase too wide for a line is still broken; a short
    /// one that is too wide makes the whole text smaller (`fits`).
    void keepPhrasesWhole(const std::string& letters, PangoAttrList* attributes) const {
        for (std::size_t start = 0, end = 0; start < letters.size(); start = end) {
            end = endOfPhrase(letters, start);
            const auto length = g_utf8_strlen(letters.data() + start, gssize(end - start));
            if (length > kShortPhrase && double(length) * size() > text_.box.width) continue;
            PangoAttribute* whole = pango_attr_allow_breaks_new(false);
            whole->start_index = unsigned(start);
            whole->end_index = unsigned(end);
            pango_attr_list_insert(attributes, whole);
        }
    }

    Color colorAt(int index) const {
        const auto run = std::size_t(std::ranges::upper_bound(runEnds_, index) - runEnds_.begin());
        return run < text_.runs.size() ? text_.runs[run].color.value_or(text_.style.color)
                                       : text_.style.color;
    }

    void paintLetters(cairo_t* cairo, double lineWidth, std::optional<Color> color) const {
        const std::unique_ptr<PangoLayoutIter, DestroyWith<pango_layout_iter_free>> place(
            pango_layout_get_iter(layout_.get()));
        double spacing = 0;
        cairo_set_line_width(cairo, lineWidth);
        do {
            const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(place.get());
            if (!run) {
                spacing += gap();
                continue;
            }
            PangoRectangle extents;
            pango_layout_iter_get_run_extents(place.get(), nullptr, &extents);
            cairo_move_to(cairo, pango_units_to_double(extents.x),
                          pango_units_to_double(pango_layout_iter_get_baseline(place.get())) + spacing);
            pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
            setSourceColor(cairo, color.value_or(colorAt(run->item->offset)));
            if (lineWidth > 0) cairo_stroke_preserve(cairo);
            cairo_fill(cairo);
        } while (pango_layout_iter_next_run(place.get()));
    }

    void paintCaret(cairo_t* cairo) const {
        constexpr double kCaretWidth = 2.5;
        PangoRectangle end;
        pango_layout_get_cursor_pos(layout_.get(), runEnds_.empty() ? 0 : runEnds_.back(), &end, nullptr);
        setSourceColor(cairo, text_.style.color);
        cairo_rectangle(cairo, pango_units_to_double(end.x), height() - size(), kCaretWidth, size());
        cairo_fill(cairo);
    }

    const std::lock_guard<std::mutex> lock_{pangoMutex};
    const TextGraphic& text_;
    double shrink_;
    GObjectPtr<PangoLayout> layout_;
    /// Where each run ends, in bytes.
    std::vector<int> runEnds_;
};

}  // namespace

double measureTextHeight(const TextGraphic& text) {
    const Paragraph paragraph(text, 1);
    return paragraph.height() + paragraph.gap();
}

double measureTextWidth(const TextGraphic& text) {
    return Paragraph(text, 1).width();
}

void paintText(cairo_t* cairo, const TextGraphic& text) {
    for (double shrink = 1;; shrink *= kShrinkStep) {
        const Paragraph paragraph(text, shrink);
        if (paragraph.fits() || shrink < kSmallestShrink) return paragraph.paint(cairo);
    }
}

}  // namespace pellimo

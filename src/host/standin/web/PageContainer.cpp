/*
 * Gives the layout engine what it needs from outside: fonts, text widths, pictures, style sheets
 * and the size of the view, and draws with cairo what it asks for. Links are resolved against a
 * base address and looked up among the files of the page source; a file that is not there is noted
 * in missing_. Work is charged to the meter, and pictures and style sheets have limits of their
 * own, beyond which TooCostly breaks off the layout or paint. Drawing needs cairo_ to be set.
 */
#include "host/standin/web/PageContainer.h"

#include <cmath>

#include "host/renderer/Image.h"
#include "host/renderer/TextPainter.h"
#include "host/standin/web/WebAddress.h"
#include "platform/display/TextField.h"

namespace pellimo {
namespace {

constexpr int kBoldWeight = 600;
constexpr int kLargestFont = 400;
constexpr double kAscent = 0.88;
/// Also ends style sheets that import one another.
constexpr int kMostImports = 8;
/// Decoded pixels of one page's pictures: one PNG as large as a web view allows.
constexpr std::size_t kMostPictureBytes = std::size_t{16} << 20;
/// Scratch surfaces that the SVG library may compose for one picture, in pixels of the screen: about a
/// sixth of a second. The library makes them as large as the drawn picture, even where it is clipped.
constexpr double kMostLayerPixels = 32e6;
/// Wider than any word, so that the text painter never wraps or shrinks one.
constexpr Rect kWordBox{0, 0, 100000, 100000};

Color colorOf(litehtml::web_color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

Rect rectOf(const litehtml::position& place) {
    return {double(place.x), double(place.y), double(place.width), double(place.height)};
}

TextGraphic word(const char* text, int size, bool bold, Color color = kBlack) {
    return {{{text}}, {.size = double(size), .color = color, .bold = bold, .leading = 1}, kWordBox, false};
}

/// Adds a box to the path. Its corners are rounded by `inset` less than `radii` say.
void traceBox(cairo_t* cairo, Rect box, const litehtml::border_radiuses& radii, int inset = 0) {
    // Only the horizontal radii are used. A radius of 10 inside a border of 3 leaves 7 for the
    // inner edge.
    const auto less = [inset](int radius) { return double(radius - inset); };
    traceRoundedRectangle(cairo, box,
                          {less(radii.top_left_x), less(radii.top_right_x), less(radii.bottom_right_x),
                           less(radii.bottom_left_x)});
}

/// Keeps the state of cairo for a scope, which a picture may leave by breaking the paint off.
class SavedState {
public:
    explicit SavedState(cairo_t* cairo) : cairo_(cairo) { cairo_save(cairo_); }
    // Runs also when TooCostly is thrown, so the clip and matrix of a broken-off background do not
    // stay behind.
    ~SavedState() { cairo_restore(cairo_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* cairo_;
};

int widthOf(const litehtml::border& border) {
    // The styles up to hidden, which are none and hidden, draw nothing, whatever width they carry.
    return border.style > litehtml::border_style_hidden ? border.width : 0;
}

}  // namespace

// The address is read from the member, as the parameter has been moved from by then. So source_
// must be declared before base_.
PageContainer::PageContainer(std::shared_ptr<const PageSource> source, Size view)
    : source_(std::move(source)), view_(view), base_(source_->url) {}

std::optional<std::string> PageContainer::resolve(const std::string& link, const char* base) const {
    // A null or empty base stands for that of the page.
    return resolveAddress(base && *base ? base : base_, link);
}

void PageContainer::set_base_url(const char* link) {
    // The new base may itself be relative to the old one. A link that cannot be resolved changes
    // nothing.
    if (link) base_ = resolve(link).value_or(base_);
}

litehtml::uint_ptr PageContainer::create_font(const char*, int size, int weight, litehtml::font_style,
                                              unsigned, litehtml::font_metrics* metrics) {
    // The face, the style and the decoration are ignored; size and weight alone make a font. A
    // size of 0 becomes 1, and 1000 becomes 400.
    const Font& font = fonts_.emplace_back(std::clamp(size, 1, kLargestFont), weight >= kBoldWeight);
    metrics->height = font.size;
    metrics->ascent = int(std::lround(font.size * kAscent));
    // Taken as the remainder, so that ascent and descent add up to the height after rounding: size
    // 16 gives 14 and 2.
    metrics->descent = font.size - metrics->ascent;
    metrics->x_height = font.size / 2;
    metrics->draw_spaces = false;
    // Counted from 1, as 0 means no font.
    return fonts_.size();
}

int PageContainer::text_width(const char* text, litehtml::uint_ptr font) {
    meter_.spend();
    return int(std::lround(measureTextWidth(word(text, fonts_.at(font - 1).size, false))));
}

void PageContainer::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font,
                              litehtml::web_color color, const litehtml::position& place) {
    // Spent before the state is saved, so that a throw here leaves nothing to restore.
    meter_.spend();
    const auto [size, bold] = fonts_.at(font - 1);
    cairo_save(cairo_);
    cairo_translate(cairo_, place.x, place.y);
    paintText(cairo_, word(text, size, bold, colorOf(color)));
    cairo_restore(cairo_);
}

// The view points into the files of source_ and is valid only as long as they are. Callers see a
// missing file as an empty one.
std::string_view PageContainer::file(const std::string& url) {
    if (const auto found = source_->files.find(url); found != source_->files.end()) return found->second;
    missing_.insert(url);
    return {};
}

const WebPicture* PageContainer::picture(const char* link, const char* base) {
    const auto url = link && *link ? resolve(link, base) : std::nullopt;
    if (!url) return nullptr;
    // The entry stays even if the file is missing or cannot be decoded, so a failure is remembered
    // as null and not tried again. A picture used many times is decoded and counted once.
    const auto [entry, isNew] = pictures_.try_emplace(*url);
    if (isNew) {
        const std::string_view bytes = file(*url);
        if (bytes.empty()) return nullptr;
        entry->second = decodePicture(bytes);
        pictureBytes_ += entry->second ? entry->second->bytes() : 0;
        if (pictureBytes_ > kMostPictureBytes) throw TooCostly("the pictures are too large");
        // Decoding spends no units, so the time is checked at once.
        meter_.look();
    }
    return entry->second.get();
}

void PageContainer::get_image_size(const char* link, const char* base, litehtml::size& size) {
    const CairoGraphic* found = picture(link, base);
    // A picture that cannot be had takes up no room.
    size.width = found ? int(found->bounds().width) : 0;
    size.height = found ? int(found->bounds().height) : 0;
}

void PageContainer::import_css(std::string& text, const std::string& link, std::string& base) {
    const auto url = resolve(link, base.c_str());
    // Only links that resolve are counted. The ninth is ignored, with text and base left as they
    // came.
    if (!url || ++importCount_ > kMostImports) return;
    const std::string_view sheet = file(*url);
    if (!styles_.add(sheet)) throw TooCostly("the style sheets ask too much");
    text = sheet;
    // Relative links in the sheet now resolve against its own address, not against that of the
    // page.
    base = *url;
}

void PageContainer::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) {
    const SavedState saved(cairo_);
    // The two clips add up: what is painted lies both in the rounded border box and in the clip
    // box. The root is not clipped here, so its colour fills all that cairo may paint at that
    // point.
    if (!background.is_root) {
        traceBox(cairo_, rectOf(background.border_box), background.border_radius);
        cairo_clip(cairo_);
        traceBox(cairo_, rectOf(background.clip_box), {});
        cairo_clip(cairo_);
    }
    setSourceColor(cairo_, colorOf(background.color));
    cairo_paint(cairo_);
    if (const auto* found = picture(background.image.c_str(), background.baseurl.c_str()))
        paintPicture(*found, background);
}

void PageContainer::paintPicture(const WebPicture& picture, const litehtml::background_paint& background) {
    const litehtml::size& size = background.image_size;
    if (size.width <= 0 || size.height <= 0) return;
    // The matrix is left changed; the saved state in draw_background puts it back.
    cairo_translate(cairo_, background.position_x, background.position_y);
    cairo_scale(cairo_, size.width / picture.bounds().width, size.height / picture.bounds().height);
    cairo_matrix_t toScreen;
    cairo_get_matrix(cairo_, &toScreen);
    // The determinant is the factor by which areas grow. A picture of 100 by 50 drawn at 200 by
    // 100 on a screen scale of 3 has a factor of 36, so 180000 pixels, which is 600 by 300. Each
    // layer costs that much again, and a picture without layers passes at any size.
    const double pixels = std::abs(toScreen.xx * toScreen.yy - toScreen.xy * toScreen.yx) *
                          picture.bounds().width * picture.bounds().height;
    if (pixels * picture.layers() > kMostLayerPixels) throw TooCostly("a picture is too dear at this size");
    picture.paint(cairo_);
    // The picture is painted without spending units, so the time is checked right after it.
    meter_.look();
}

void PageContainer::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                                 const litehtml::position& place, bool) {
    const std::array sides{&borders.top, &borders.right, &borders.bottom, &borders.left};
    const auto shown = std::ranges::find_if(sides, [](const auto* side) { return widthOf(*side) > 0; });
    if (shown == sides.end()) return;

    // Every side is solid and has the colour of the first.
    const int left = widthOf(borders.left), top = widthOf(borders.top);
    const Rect outer = rectOf(place);
    const Rect inner{outer.x + left, outer.y + top, outer.width - left - widthOf(borders.right),
                     outer.height - top - widthOf(borders.bottom)};
    cairo_save(cairo_);
    traceBox(cairo_, outer, borders.radius);
    traceBox(cairo_, inner, borders.radius, left);
    // The border is the area between the two boxes. Under the even-odd rule the inner box counts
    // as a hole: an outer box of 100 by 40 with sides of 2 leaves 96 by 36 unpainted. Where a side
    // has no width the edges meet and nothing is filled.
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
    setSourceColor(cairo_, colorOf((*shown)->color));
    cairo_fill(cairo_);
    cairo_restore(cairo_);
}

void PageContainer::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    const Point centre = rectOf(marker.pos).centre();
    // Without a new path, cairo would join the arc to the current point by a line.
    cairo_new_path(cairo_);
    cairo_arc(cairo_, centre.x, centre.y, marker.pos.width / 2.0, 0, 2 * std::numbers::pi);
    setSourceColor(cairo_, colorOf(marker.color));
    cairo_fill(cairo_);
}

void PageContainer::set_clip(const litehtml::position& place, const litehtml::border_radiuses& radii, bool,
                             bool) {
    // Each clip is one saved state, counted in clips_, so nested clips narrow one another. Drawing
    // in between must restore whatever it saves, or del_clip would undo the wrong state.
    cairo_save(cairo_);
    ++clips_;
    traceBox(cairo_, rectOf(place), radii);
    cairo_clip(cairo_);
}

void PageContainer::del_clip() {
    cairo_restore(cairo_);
    --clips_;
}

// Undoes the clips still open, as when a throw has kept their del_clip from being called. With
// none open it does nothing.
void PageContainer::dropClips() {
    for (; clips_ > 0; --clips_) cairo_restore(cairo_);
}

void PageContainer::get_client_rect(litehtml::position& client) const {
    client = {0, 0, int(view_.width), int(view_.height)};
}

void PageContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // The device is given the size of the view, so media queries on either width get the same
    // answer.
    media.width = media.device_width = int(view_.width);
    media.height = media.device_height = int(view_.height);
}

}  // namespace pellimo

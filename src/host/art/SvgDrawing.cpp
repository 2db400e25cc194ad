/*
 * Paints a drawing of SVG elements and tells where it has ink. The bounds are measured once, on
 * first need, and then serve as the view box for parsing, the viewport for rendering and the frame
 * of the touch map. paint keeps a parsed handle for later calls, and covers paints through it into
 * a coarse image that it keeps for looking up points.
 */
#include "host/art/SvgDrawing.h"

#include <librsvg/rsvg.h>

#include "host/art/ArtNode.h"
#include "host/renderer/Image.h"

namespace pellimo {
namespace {

/// Units to a cell of the touch map; a finger is far wider.
constexpr double kTouchCell = 4;

// A stray point at the origin stretches the box until an edge lies on an axis, so a box without
// such an edge can be taken as it is.
bool hasEdgeOnAxis(const Rect& box) {
    return box.x == 0 || box.y == 0 || box.right() == 0 || box.bottom() == 0;
}

}  // namespace

auto SvgDrawing::parse(const Rect& viewBox) const {
    // Drops the fraction, so a box has to be in whole units already, as roundedOut leaves it.
    const auto number = [](double value) { return std::to_string(int(value)) + ' '; };
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox=")" +
        number(viewBox.x) + number(viewBox.y) + number(viewBox.width) + std::to_string(int(viewBox.height)) +
        "\">" + elements_ + "</svg>";
    GError* failure = nullptr;
    std::unique_ptr<RsvgHandle, DestroyWith<g_object_unref>> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
    // Takes over the error before the check below, so that it is freed on the throw as well.
    const std::unique_ptr<GError, DestroyWith<g_error_free>> error(failure);
    if (!handle) throw ArtError(file_, line_, error->message);
    return handle;
}

Rect SvgDrawing::bounds() const {
    // If measuring throws, call_once does not count it as done, and the next call measures again.
    std::call_once(measured_, [this] { bounds_ = measure(); });
    return bounds_;
}

Rect SvgDrawing::measure() const {
    const RsvgRectangle unit{0, 0, 1, 1};
    RsvgRectangle ink{};
    // View box and viewport are the same unit square, so the ink comes out in the drawing's own
    // units.
    rsvg_handle_get_geometry_for_layer(parse({0, 0, 1, 1}).get(), nullptr, &unit, &ink, nullptr, nullptr);
    const Rect box = Rect{ink.x, ink.y, ink.width, ink.height}.roundedOut();
    // The library counts the empty fill of a straight line as ink at the origin.
    if (!hasEdgeOnAxis(box)) return box;

    const std::unique_ptr<cairo_surface_t, DestroyWith<cairo_surface_destroy>> recording(
        cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    // paint must not be used here: it asks for bounds(), which is still waiting for this
    // measurement.
    paintWithin(CairoContext(cairo_create(recording.get())).get(), box);
    Rect painted;
    cairo_recording_surface_ink_extents(recording.get(), &painted.x, &painted.y, &painted.width,
                                        &painted.height);
    return box.intersected(painted.roundedOut());
}

void SvgDrawing::paint(cairo_t* cairo) const {
    const Rect box = bounds();
    if (box.empty()) return;
    const std::unique_lock lock(parsedLock_, std::try_to_lock);
    // A handle is used by one thread at a time. A second one does not wait but parses a handle of
    // its own for this call.
    if (!lock) return paintWithin(cairo, box);
    if (!parsed_) parsed_ = std::shared_ptr<void>(parse(box).release(), g_object_unref);
    render(parsed_.get(), cairo, box);
}

void SvgDrawing::paintWithin(cairo_t* cairo, const Rect& box) const {
    if (box.empty()) return;
    render(parse(box).get(), cairo, box);
}

void SvgDrawing::render(void* handle, cairo_t* cairo, const Rect& box) const {
    // The viewport equals the view box, so the drawing is neither moved nor scaled.
    const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
    rsvg_handle_render_document(static_cast<RsvgHandle*>(handle), cairo, &viewport, nullptr);
}

bool SvgDrawing::covers(Point point) const {
    const Rect box = bounds();
    // Has to come before the lookup, since it keeps the index below within the map.
    if (!box.contains(point)) return false;
    // The extra column takes points on the far edge: a width of 40 gives cells 0 to 10.
    const int columns = int(box.width / kTouchCell) + 1;
    if (inked_.empty()) {
        const Image map(columns, int(box.height / kTouchCell) + 1);
        const CairoContext cairo = map.context();
        cairo_scale(cairo.get(), 1 / kTouchCell, 1 / kTouchCell);
        cairo_translate(cairo.get(), -box.x, -box.y);
        paint(cairo.get());
        const std::uint32_t* pixels = map.pixels();
        inked_.assign(pixels, pixels + std::ptrdiff_t(columns) * map.height());
    }
    // In a box at (-20, 0) that is 40 wide, the point (-3, 9) falls in column 4 of row 2, which is
    // cell 2 * 11 + 4 = 26. A pixel other than 0 counts as ink.
    return inked_[std::size_t((point.y - box.y) / kTouchCell) * columns +
                  std::size_t((point.x - box.x) / kTouchCell)];
}

}  // namespace pellimo

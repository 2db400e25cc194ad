#include "host/renderer/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "host/renderer/CairoGraphic.h"
#include "host/renderer/PixelEffects.h"
#include "host/renderer/TextPainter.h"
#include "platform/display/TextField.h"

namespace pellimo {
namespace {

/// Filtering and snapping move paint by up to this many pixels.
constexpr double kBleed = 2;
constexpr double kMostRasterPixels = 10e6;
constexpr double kLongestRasterSide = 16000;

class SavedState {
public:
    explicit SavedState(cairo_t* cairo) : cairo_(cairo) { cairo_save(cairo_); }
    ~SavedState() { cairo_restore(cairo_); }

private:
    cairo_t* cairo_;
};

void clipTo(cairo_t* cairo, const Rect& area) {
    cairo_rectangle(cairo, area.x, area.y, area.width, area.height);
    cairo_clip(cairo);
}

void transform(cairo_t* cairo, const Matrix& matrix) {
    const cairo_matrix_t converted = toCairo(matrix);
    cairo_transform(cairo, &converted);
}

bool isUpright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

/// The whole pixels of a graphic that is a bare, upright rectangle, which needs no raster.
std::optional<Rect> plainRectangle(const Graphic& graphic, const Matrix& matrix) {
    const auto* box = dynamic_cast<const Box*>(&graphic);
    if (!box || box->style().radius > 0 || box->style().strokeWidth > 0 || !isUpright(matrix))
        return std::nullopt;
    const Rect exact = matrix.apply(box->bounds());
    const Point corner{std::round(exact.x), std::round(exact.y)};
    return Rect{corner.x, corner.y, std::round(exact.right()) - corner.x,
                std::round(exact.bottom()) - corner.y};
}

void traceRoundedRectangle(cairo_t* cairo, const Rect& rect, double radius) {
    constexpr double kQuarter = std::numbers::pi / 2;
    radius = std::clamp(radius, 0.0, std::max(std::min(rect.width, rect.height) / 2, 0.0));
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, rect.right() - radius, rect.bottom() - radius, radius, 0, kQuarter);
    cairo_arc(cairo, rect.x + radius, rect.bottom() - radius, radius, kQuarter, 2 * kQuarter);
    cairo_arc(cairo, rect.x + radius, rect.y + radius, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_arc(cairo, rect.right() - radius, rect.y + radius, radius, 3 * kQuarter, 4 * kQuarter);
    cairo_close_path(cairo);
}

void paintBox(cairo_t* cairo, const Box& box) {
    const BoxStyle& style = box.style();
    traceRoundedRectangle(cairo, box.bounds().grown(-style.strokeWidth / 2),
                          style.radius - style.strokeWidth / 2);
    // A box without colours is painted only when it serves as a mask.
    setSourceColor(cairo, box.unseen() ? kWhite : style.fill);
    cairo_fill_preserve(cairo);
    setSourceColor(cairo, style.stroke);
    cairo_set_line_width(cairo, style.strokeWidth);
    cairo_stroke(cairo);
}

/// Any graphic but a bitmap.
void paintOutlines(cairo_t* cairo, const Graphic& graphic, const Matrix& matrix) {
    const SavedState saved(cairo);
    transform(cairo, matrix);
    if (const auto* own = dynamic_cast<const CairoGraphic*>(&graphic)) own->paint(cairo);
    if (const auto* box = dynamic_cast<const Box*>(&graphic)) paintBox(cairo, *box);
    if (const auto* text = dynamic_cast<const TextGraphic*>(&graphic)) paintText(cairo, *text);
}

/// From screen pixels to a raster's. One that is shown at its own size is moved onto whole pixels, to
/// stay sharp. Any other gets numbers that cairo's fixed point holds exactly; otherwise cairo would
/// round them differently for each area that is painted.
Matrix samplingMatrix(const Matrix& toScreen) {
    const auto nearlyOne = [](double value) { return std::abs(std::abs(value) - 1) < 1e-6; };
    const Matrix back = toScreen.inverted();
    if (isUpright(back) && nearlyOne(back.a) && nearlyOne(back.d)) {
        return {std::round(back.a), 0, 0, std::round(back.d), std::round(back.tx), std::round(back.ty)};
    }
    const auto exact = [](double value) { return std::round(value * 0x1p14) * 0x1p-14; };
    Matrix sampling{exact(back.a), exact(back.b), exact(back.c), exact(back.d), 0, 0};
    const Point corner = sampling.apply(Point{toScreen.tx, toScreen.ty});
    sampling.tx = exact(-corner.x);
    sampling.ty = exact(-corner.y);
    return sampling;
}

Rect reachOf(const Graphic& graphic, const Matrix& matrix) {
    const Rect exact = matrix.apply(graphic.bounds());
    return exact.empty() ? exact : exact.grown(kBleed).roundedOut();
}

}  // namespace

Scene::Scene(const DrawList& list, const Matrix& matrix) : list_(list), matrix_(matrix), reaches_(size()) {
    measure(0, size());
}

double Scene::rimMargin(std::size_t index) const {
    const double rim = item(index).effects->rim;
    return rim > 0 ? std::ceil(rim * matrix(index).largestScale()) + kBleed : 0;
}

Rect Scene::measure(std::size_t first, std::size_t end) {
    Rect all;
    for (std::size_t i = first; i < end; i = next(i)) {
        Rect reach;
        if (item(i).graphic) {
            reach = reachOf(*item(i).graphic, matrix(i));
        } else {
            reach = measure(i + 1, next(i));
            if (const GraphicPtr& mask = item(i).effects->mask)
                reach = reach.intersected(reachOf(*mask, matrix(i)));
            if (!reach.empty()) reach = reach.grown(rimMargin(i));
        }
        all = all.united(reaches_[i] = reach);
    }
    return all;
}

void Painter::setPixelsPerUnit(double pixels) {
    if (std::exchange(pixelsPerUnit_, pixels) != pixels) cache_.clear();
}

void Painter::paint(Image& image, const Scene& scene, const Rect& area) {
    paintItems({image.context().get(), area, std::numeric_limits<double>::infinity()}, scene, 0,
               scene.size());
}

void Painter::paintBitmap(Image& image, const BitmapData& bitmap, const Matrix& matrix) {
    const Scene scene(bitmap.contents(), matrix);
    const Rect area = matrix.apply(bitmap.bounds()).roundedOut().intersected(image.bounds());
    // A photo shows a corner of a whole backdrop, whose raster would only crowd the cache.
    paintItems({image.context().get(), area, area.width * area.height / 2}, scene, 0, scene.size());
}

void Painter::paintItems(const Target& target, const Scene& scene, std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; i = scene.next(i)) {
        const Target within{target.cairo, target.area.intersected(scene.reach(i)), target.largestRaster};
        if (within.area.empty()) continue;
        const DrawList::Item& item = scene.item(i);
        item.graphic ? paintGraphic(within, item.graphic, scene.matrix(i), item.alpha)
                     : paintGroup(within, scene, i);
    }
}

void Painter::paintGroup(const Target& target, const Scene& scene, std::size_t head) {
    const DrawList::Item& group = scene.item(head);
    const Effects& effects = *group.effects;
    const Matrix matrix = scene.matrix(head);
    const auto window = effects.mask ? plainRectangle(*effects.mask, matrix) : std::nullopt;
    const auto paintMembers = [&](cairo_t* cairo, const Rect& area) {
        paintItems({cairo, window ? area.intersected(*window) : area, target.largestRaster}, scene, head + 1,
                   group.groupEnd);
    };
    if (window && group.alpha == 1 && effects == Effects{effects.mask})
        return paintMembers(target.cairo, target.area);

    const Rect area = target.area.grown(scene.rimMargin(head)).intersected(scene.reach(head));
    Image layer(int(area.width), int(area.height));
    const CairoContext cairo = layer.context();
    cairo_translate(cairo.get(), -area.x, -area.y);
    paintMembers(cairo.get(), area);
    if (effects.mask && !window) applyMask({cairo.get(), area, target.largestRaster}, effects.mask, matrix);
    if (effects.rim > 0) addRim(layer, effects.rim * matrix.largestScale());
    if (effects.grey || effects.color != ColorTransform{}) recolour(layer, effects.grey, effects.color);

    const SavedState saved(target.cairo);
    clipTo(target.cairo, target.area);
    cairo_set_source_surface(target.cairo, layer.surface(), area.x, area.y);
    cairo_paint_with_alpha(target.cairo, group.alpha);
}

void Painter::applyMask(const Target& layer, const GraphicPtr& mask, const Matrix& matrix) {
    cairo_push_group(layer.cairo);
    if (matrix.invertible()) paintGraphic(layer, mask, matrix, 1);
    cairo_pop_group_to_source(layer.cairo);
    cairo_set_operator(layer.cairo, CAIRO_OPERATOR_DEST_IN);
    cairo_paint(layer.cairo);
}

void Painter::paintGraphic(const Target& target, const GraphicPtr& graphic, const Matrix& matrix,
                           double alpha) {
    cairo_t* cairo = target.cairo;
    const SavedState saved(cairo);
    if (const auto pixels = plainRectangle(*graphic, matrix)) {
        clipTo(cairo, target.area.intersected(*pixels));
        setSourceColor(cairo, static_cast<const Box&>(*graphic).style().fill);
        return cairo_paint_with_alpha(cairo, alpha);
    }

    clipTo(cairo, target.area);
    const Rect shown = matrix.apply(graphic->bounds());
    if (shown.width * shown.height > target.largestRaster && alpha == 1 &&
        !dynamic_cast<const BitmapData*>(graphic.get())) {
        return paintOutlines(cairo, *graphic, matrix);
    }

    const auto pixels = raster(graphic, rasterScale(*graphic, matrix));
    const Matrix sampling = samplingMatrix(matrix * pixels->toGraphic);
    if (!sampling.invertible()) return;
    const cairo_matrix_t converted = toCairo(sampling);
    cairo_set_source_surface(cairo, pixels->image.surface(), 0, 0);
    cairo_pattern_set_matrix(cairo_get_source(cairo), &converted);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo, alpha);
}

/// The screen's own scale times the next power of the square root of two, so that something that grows
/// or shrinks needs only a few rasters and is never stretched by more than a trace. Scenery is too large
/// for that, and is simply magnified while a camera zooms in on it.
double Painter::rasterScale(const Graphic& graphic, const Matrix& matrix) const {
    constexpr double kSlack = 0.25;
    constexpr double kLowestStep = -5;
    constexpr double kSceneryArea = 640 * 640;
    const Rect bounds = graphic.bounds();
    const double area = bounds.width * bounds.height;
    double step =
        std::max(std::ceil(2 * std::log2(matrix.largestScale() / pixelsPerUnit_) - kSlack), kLowestStep);
    if (area > kSceneryArea) step = std::min(step, 0.0);
    return std::min({pixelsPerUnit_ * std::exp2(step / 2), std::sqrt(kMostRasterPixels / area),
                     kLongestRasterSide / std::max(bounds.width, bounds.height)});
}

std::shared_ptr<const Raster> Painter::raster(const GraphicPtr& graphic, double scale) {
    if (auto cached = cache_.find(*graphic, scale)) return cached;

    const Rect pixels = Matrix::scaling(scale, scale).apply(graphic->bounds()).roundedOut();
    const Matrix toPixels{scale, 0, 0, scale, -pixels.x, -pixels.y};
    Image image(int(pixels.width), int(pixels.height));
    if (const auto* bitmap = dynamic_cast<const BitmapData*>(graphic.get())) {
        paintBitmap(image, *bitmap, toPixels);
    } else {
        paintOutlines(image.context().get(), *graphic, toPixels);
    }
    auto made = std::make_shared<const Raster>(Raster{std::move(image), toPixels.inverted()});
    cache_.keep(graphic, scale, made);
    return made;
}

}  // namespace pellimo

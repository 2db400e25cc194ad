#include "host/renderer/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "host/renderer/CairoGraphic.h"
#include "host/renderer/Parallel.h"
#include "host/renderer/PixelEffects.h"
#include "host/renderer/TextPainter.h"
#include "platform/display/TextField.h"

namespace pellimo {
namespace {

/// Filtering and snapping move paint by up to this many pixels.
constexpr double kBleed = 2;
/// Looking for what a graphic hides pays only when it covers so many pixels.
constexpr double kSmallestCover = 30e3;
/// Areas are painted in strips that fit the processor's cache, layers for fading groups included.
constexpr double kStripHeight = 96;
/// Less than this is painted sooner than threads are started.
constexpr double kPixelsWorthThreads = 40e3;
constexpr double kMostRasterPixels = 10e6;
constexpr double kLongestRasterSide = 16000;
/// A raster with more pixels than this is made in tiles, and only the tiles in sight are made: scenery
/// wider than the screen would otherwise fill the cache with what is out of sight.
constexpr double kMostPixelsWhole = 4e6;
constexpr double kTileSide = 1024;
/// A screen has no largest raster: what is too large for one is held in tiles.
constexpr double kUnlimited = std::numeric_limits<double>::infinity();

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

void paintBox(cairo_t* cairo, const Box& box) {
    const BoxStyle& style = box.style();
    const double radius = style.radius - style.strokeWidth / 2;
    traceRoundedRectangle(cairo, box.bounds().grown(-style.strokeWidth / 2),
                          {radius, radius, radius, radius});
    // A box without colours is painted only when it serves as a mask.
    setSourceColor(cairo, box.unseen() ? kWhite : style.fill);
    cairo_fill_preserve(cairo);
    setSourceColor(cairo, style.stroke);
    cairo_set_line_width(cairo, style.strokeWidth);
    cairo_stroke(cairo);
}

/// Any graphic but a bitmap.
void paintOutlines(cairo_t* cairo, const Graphic& graphic, const Matrix& matrix) {
    const cairo_matrix_t converted = toCairo(matrix);
    cairo_transform(cairo, &converted);
    if (const auto* own = dynamic_cast<const CairoGraphic*>(&graphic)) own->paint(cairo);
    if (const auto* box = dynamic_cast<const Box*>(&graphic)) paintBox(cairo, *box);
    if (const auto* text = dynamic_cast<const TextGraphic*>(&graphic)) paintText(cairo, *text);
}

/// From screen pixels to a raster's. One that is shown at its own size is moved onto whole pixels, to
/// stay sharp. Any other gets numbers that fixed point holds exactly, so that no rounding can depend on
/// where the painted area begins.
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

double pixelsIn(const Rect& rect) {
    return rect.width * rect.height;
}

/// What is left of `area` round a hole inside it.
std::array<Rect, 4> around(const Rect& hole, const Rect& area) {
    return {{{area.x, area.y, area.width, hole.y - area.y},
             {area.x, hole.bottom(), area.width, area.bottom() - hole.bottom()},
             {area.x, hole.y, hole.x - area.x, hole.height},
             {hole.right(), hole.y, area.right() - hole.right(), hole.height}}};
}

/// All of a graphic's raster, in its pixels.
Rect wholeRaster(const Graphic& graphic, const RasterKey& key) {
    return Matrix::scaling(key.scaleX, key.scaleY).apply(graphic.bounds()).roundedOut().grown(1);
}

bool isTiled(const Rect& whole) {
    return pixelsIn(whole) > kMostPixelsWhole;
}

int tilesAlong(double pixels) {
    return int(std::ceil((pixels - 1) / kTileSide));
}

/// The tiles share the samples of the whole raster out between them: each answers for those whose upper
/// left pixel it holds, and so holds one column and one row more than that.
struct Tile {
    Rect pixels;
    Size core;
};

Tile tileOf(const Rect& whole, int tile) {
    if (tile < 0) return {whole, {whole.width - 1, whole.height - 1}};
    const int across = tilesAlong(whole.width);
    const double x = (tile % across) * kTileSide;
    const double y = (tile / across) * kTileSide;
    const Size core{std::min(kTileSide, whole.width - 1 - x), std::min(kTileSide, whole.height - 1 - y)};
    return {{whole.x + x, whole.y + y, core.width + 1, core.height + 1}, core};
}

/// From a graphic's coordinates to the pixels of its raster, or of one of its tiles.
Matrix toPixels(const RasterKey& key, const Rect& pixels) {
    return {key.scaleX, 0, 0, key.scaleY, -pixels.x, -pixels.y};
}

Rect reachOf(const Graphic& graphic, const Matrix& matrix) {
    const Rect exact = matrix.apply(graphic.bounds());
    return exact.empty() ? exact : exact.grown(kBleed).roundedOut();
}

/// The strips in which areas are painted.
std::vector<Rect> stripsOf(const std::vector<Rect>& areas) {
    std::vector<Rect> strips;
    for (const Rect& area : areas) {
        for (double top = area.y; top < area.bottom(); top += kStripHeight)
            strips.push_back(area.intersected({area.x, top, area.width, kStripHeight}));
    }
    return strips;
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

CairoContext Painter::Target::context() const {
    CairoContext cairo = image.context();
    cairo_translate(cairo.get(), -origin.x, -origin.y);
    cairo_rectangle(cairo.get(), area.x, area.y, area.width, area.height);
    cairo_clip(cairo.get());
    return cairo;
}

void Painter::paint(Image& image, const Scene& scene, const std::vector<Rect>& areas) {
    rasteriseMissing(scene, areas);
    const std::vector<Rect> strips = stripsOf(areas);
    double pixels = 0;
    for (const Rect& area : areas) pixels += pixelsIn(area);
    const auto paintStrip = [&](const Rect& strip) {
        Image view = image.view();
        const Target target{view, {}, strip, kUnlimited};
        // A new context paints black.
        cairo_paint(target.context().get());
        paintItems(target, scene, 0, scene.size());
    };
    if (pixels < kPixelsWorthThreads) {
        std::ranges::for_each(strips, paintStrip);
    } else {
        inParallel(strips, paintStrip);
    }
}

/// A new screen or popup brings many graphics at once; made side by side, they cost little more than the
/// largest. What a cover hides is left out, as painting leaves it out: making it would only push out of the
/// cache what is seen, such as a popup's backdrop over a stage's, to be made again in the next frame.
void Painter::rasteriseMissing(const Scene& scene, const std::vector<Rect>& areas) {
    std::vector<std::pair<GraphicPtr, RasterKey>> missing;
    for (const Rect& strip : stripsOf(areas)) {
        std::vector<std::size_t> touching;
        for (std::size_t i = 0; i < scene.size(); i = scene.next(i)) {
            if (scene.reach(i).intersects(strip)) touching.push_back(i);
        }
        const Cover cover = topmostCover(strip, kUnlimited, scene, touching);
        const std::size_t firstSeen = cover.index == touching.end() ? 0 : *cover.index;
        for (std::size_t i = 0; i < scene.size();) {
            const Rect seen = strip.intersected(scene.reach(i));
            const bool hidden = i < firstSeen && cover.hidden.intersected(seen) == seen;
            const bool wanted = !seen.empty() && !hidden;
            const GraphicPtr& graphic = scene.item(i).graphic;
            if (wanted && graphic && !plainRectangle(*graphic, scene.matrix(i))) {
                const RasterKey key = rasterKey(*graphic, scene.matrix(i));
                for (const RasterKey& part : rastersFor(*graphic, key, scene.matrix(i), seen)) {
                    const std::pair job(graphic, part);
                    if (!cache_.has(*graphic, part) && std::ranges::find(missing, job) == missing.end())
                        missing.push_back(job);
                }
            }
            i = wanted ? i + 1 : scene.next(i);
        }
    }
    std::ranges::sort(missing, std::greater(), [](const auto& job) {
        return pixelsIn(tileOf(wholeRaster(*job.first, job.second), job.second.tile).pixels);
    });
    inParallel(missing, [this](const auto& job) { raster(job.first, job.second); });
}

void Painter::paintBitmap(Image& image, const BitmapData& bitmap, const Matrix& matrix) {
    const Scene scene(bitmap.contents(), matrix);
    const Rect area = matrix.apply(bitmap.bounds()).roundedOut().intersected(image.bounds());
    // A photo shows a corner of a whole backdrop, whose raster would only crowd the cache.
    const double largestRaster = pixelsIn(area) / 2;
    inParallel(stripsOf({area}), [&](const Rect& strip) {
        Image view = image.view();
        paintItems({view, {}, strip, largestRaster}, scene, 0, scene.size());
    });
}

/// What lies beneath the topmost large, opaque graphic is painted only round it.
void Painter::paintItems(const Target& target, const Scene& scene, std::size_t first, std::size_t end) {
    std::vector<std::size_t> touching;
    for (std::size_t i = first; i < end; i = scene.next(i)) {
        if (scene.reach(i).intersects(target.area)) touching.push_back(i);
    }
    const std::vector<std::size_t>& items = touching;
    const Cover cover = topmostCover(target.area, target.largestRaster, scene, items);
    if (cover.index != items.end()) {
        for (const Rect& rest : around(cover.hidden, target.area)) {
            if (!rest.empty()) paintItems(target.within(rest), scene, first, *cover.index);
        }
    }
    std::for_each(cover.index == items.end() ? items.begin() : cover.index, items.end(),
                  [&](std::size_t index) { paintItem(target, scene, index); });
}

Painter::Cover Painter::topmostCover(const Rect& area, double largestRaster, const Scene& scene,
                                     const std::vector<std::size_t>& touching) {
    for (auto lowest = touching.end(); lowest != touching.begin();) {
        const Rect hidden = hiddenBy(area, largestRaster, scene, *--lowest);
        if (pixelsIn(hidden) >= std::min(kSmallestCover, pixelsIn(area))) return {lowest, hidden};
    }
    return {touching.end(), {}};
}

/// A part of the area in which nothing shows through this item.
Rect Painter::hiddenBy(const Rect& area, double largestRaster, const Scene& scene, std::size_t index) {
    const DrawList::Item& item = scene.item(index);
    const Matrix matrix = scene.matrix(index);
    const bool large =
        pixelsIn(scene.reach(index)) >= kSmallestCover && pixelsIn(scene.reach(index)) <= largestRaster;
    if (!item.graphic || item.alpha < 1 || !isUpright(matrix) || !large) return {};
    if (const auto pixels = plainRectangle(*item.graphic, matrix)) {
        return static_cast<const Box&>(*item.graphic).style().fill.alpha == kWhite.alpha
                   ? pixels->intersected(area)
                   : Rect{};
    }
    const RasterKey key = rasterKey(*item.graphic, matrix);
    // The tiles of what is held in tiles are made only where they are seen.
    if (isTiled(wholeRaster(*item.graphic, key))) return {};
    const auto pixels = raster(item.graphic, key);
    const Rect solid = (matrix * pixels->toGraphic()).apply(pixels->solid().grown(-1));
    return solid.grown(-kBleed).roundedOut().intersected(area);
}

void Painter::paintItem(const Target& target, const Scene& scene, std::size_t index) {
    const DrawList::Item& item = scene.item(index);
    const Target within = target.within(scene.reach(index));
    item.graphic ? paintGraphic(within, item.graphic, scene.matrix(index), item.alpha)
                 : paintGroup(within, scene, index);
}

void Painter::paintGroup(const Target& target, const Scene& scene, std::size_t head) {
    const DrawList::Item& group = scene.item(head);
    const Effects& effects = *group.effects;
    const Matrix matrix = scene.matrix(head);
    const auto window = effects.mask ? plainRectangle(*effects.mask, matrix) : std::nullopt;
    const auto paintMembers = [&](const Target& onto) {
        paintItems(window ? onto.within(*window) : onto, scene, head + 1, group.groupEnd);
    };
    if (window && group.alpha == 1 && effects == Effects{effects.mask}) return paintMembers(target);

    const Rect area = target.area.grown(scene.rimMargin(head)).intersected(scene.reach(head));
    Image image(int(area.width), int(area.height), Image::Use::Scratch);
    const Target layer{image, {area.x, area.y}, area, target.largestRaster};
    paintMembers(layer);
    if (effects.mask && !window) applyMask(layer, effects.mask, matrix);
    if (effects.rim > 0) addRim(image, effects.rim * matrix.largestScale());
    if (effects.grey || effects.color != ColorTransform{}) recolour(image, effects.grey, effects.color);

    const CairoContext cairo = target.context();
    cairo_set_source_surface(cairo.get(), image.surface(), area.x, area.y);
    cairo_paint_with_alpha(cairo.get(), group.alpha);
}

void Painter::applyMask(const Target& layer, const GraphicPtr& mask, const Matrix& matrix) {
    Image stencil(layer.image.width(), layer.image.height(), Image::Use::Scratch);
    if (matrix.invertible())
        paintGraphic({stencil, layer.origin, layer.area, layer.largestRaster}, mask, matrix, 1);
    const CairoContext cairo = layer.image.context();
    cairo_set_source_surface(cairo.get(), stencil.surface(), 0, 0);
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_DEST_IN);
    cairo_paint(cairo.get());
}

void Painter::paintGraphic(const Target& target, const GraphicPtr& graphic, const Matrix& matrix,
                           double alpha) {
    if (const auto pixels = plainRectangle(*graphic, matrix)) {
        Color color = static_cast<const Box&>(*graphic).style().fill;
        color.alpha = std::uint8_t(std::lround(color.alpha * alpha));
        const CairoContext cairo = target.within(*pixels).context();
        setSourceColor(cairo.get(), color);
        return cairo_paint(cairo.get());
    }
    const bool tooLarge = pixelsIn(matrix.apply(graphic->bounds())) > target.largestRaster;
    if (tooLarge && alpha == 1 && !dynamic_cast<const BitmapData*>(graphic.get()))
        return paintOutlines(target.context().get(), *graphic, matrix);

    const RasterKey key = rasterKey(*graphic, matrix);
    const Rect whole = wholeRaster(*graphic, key);
    // One sampling for all tiles, so that each sample is taken from exactly one of them.
    const Matrix sampling = samplingMatrix(matrix * toPixels(key, whole).inverted());
    const bool copied = sampling == Matrix::translation(std::round(sampling.tx), std::round(sampling.ty));
    for (const RasterKey& part : rastersFor(*graphic, key, matrix, target.area)) {
        const auto pixels = raster(graphic, part);
        const Tile tile = tileOf(whole, part.tile);
        const Point offset{tile.pixels.x - whole.x, tile.pixels.y - whole.y};
        if (copied) {
            const Point corner{offset.x - sampling.tx, offset.y - sampling.ty};
            const Target within =
                part.tile < 0 ? target
                              : target.within({corner.x, corner.y, tile.core.width, tile.core.height});
            const CairoContext cairo = within.context();
            cairo_set_source_surface(cairo.get(), pixels->image().surface(), corner.x, corner.y);
            cairo_paint_with_alpha(cairo.get(), alpha);
            continue;
        }
        const auto [x, y] = target.origin;
        pixels->paintTransformed(
            target.image, Matrix::translation(-x, -y).apply(target.area),
            Matrix::translation(-offset.x, -offset.y) * sampling * Matrix::translation(x, y), alpha);
    }
}

std::vector<RasterKey> Painter::rastersFor(const Graphic& graphic, const RasterKey& key, const Matrix& matrix,
                                           const Rect& area) const {
    const Rect whole = wholeRaster(graphic, key);
    if (!isTiled(whole)) return {key};
    if (!matrix.invertible()) return {};
    const Rect seen = (toPixels(key, whole) * matrix.inverted()).apply(area).grown(1);
    const auto span = [](double from, double to, int count) {
        const auto tile = [&](double at) {
            return std::clamp(int(std::floor(at / kTileSide)), 0, count - 1);
        };
        return std::pair(tile(from), tile(to));
    };
    const int across = tilesAlong(whole.width);
    const auto [left, right] = span(seen.x, seen.right(), across);
    const auto [top, bottom] = span(seen.y, seen.bottom(), tilesAlong(whole.height));
    std::vector<RasterKey> parts;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column)
            parts.push_back({key.scaleX, key.scaleY, row * across + column});
    }
    return parts;
}

/// Along each of the graphic's own axes, as it is drawn there, the screen's own scale times the next power
/// of the square root of two, so that something that grows, shrinks or is squashed needs only a few
/// rasters and is never stretched or shrunk by more than a trace. Scenery is too large for that, and is
/// simply magnified while a camera zooms in on it.
RasterKey Painter::rasterKey(const Graphic& graphic, const Matrix& matrix) const {
    constexpr double kSlack = 0.25;
    constexpr double kLowestStep = -5;
    constexpr double kSceneryArea = 640 * 640;
    const Rect bounds = graphic.bounds();
    const double area = pixelsIn(bounds);
    const double highestStep = std::max(std::floor(std::log2(kSceneryArea / area)), 0.0);
    const auto stepped = [&](double scale) {
        const double step = std::max(std::ceil(2 * std::log2(scale / pixelsPerUnit_) - kSlack), kLowestStep);
        return pixelsPerUnit_ * std::exp2(std::min(step, highestStep) / 2);
    };
    const double x = stepped(std::hypot(matrix.a, matrix.b));
    const double y = stepped(std::hypot(matrix.c, matrix.d));
    const double fit = std::min(1.0, std::sqrt(kMostRasterPixels / (area * x * y)));
    return {std::min(x * fit, kLongestRasterSide / bounds.width),
            std::min(y * fit, kLongestRasterSide / bounds.height)};
}

std::shared_ptr<const Raster> Painter::raster(const GraphicPtr& graphic, const RasterKey& key) {
    if (auto shrunk = shrunkPicture(graphic, key)) return shrunk;
    const auto [pixels, core] = tileOf(wholeRaster(*graphic, key), key.tile);
    // The cache keeps this function, which must not keep the graphic alive.
    const auto make = [this, source = graphic.get(), key, pixels, core] {
        const Matrix matrix = toPixels(key, pixels);
        Image image(int(pixels.width), int(pixels.height));
        if (const auto* bitmap = dynamic_cast<const BitmapData*>(source)) {
            paintBitmap(image, *bitmap, matrix);
        } else {
            paintOutlines(image.context().get(), *source, matrix);
        }
        return std::make_shared<const Raster>(std::move(image), matrix.inverted(), core);
    };
    return cache_.obtain(graphic, key, std::size_t(pixelsIn(pixels)) * sizeof(std::uint32_t), make);
}

/// A picture, such as a photo, that changes its size below the screen's own scale is shrunk from its
/// raster at that scale, which is made only once however often its size changes: painting all that it
/// holds again at each size would cost many times more. One that keeps a size, such as a sticker in the
/// album, is painted at that size.
std::shared_ptr<const Raster> Painter::shrunkPicture(const GraphicPtr& graphic, const RasterKey& key) {
    if (key.tile >= 0 || !dynamic_cast<const BitmapData*>(graphic.get())) return nullptr;
    const RasterKey own = rasterKey(*graphic, Matrix::scaling(pixelsPerUnit_, pixelsPerUnit_));
    const Rect ownPixels = wholeRaster(*graphic, own);
    if (key == own || key.scaleX > own.scaleX || key.scaleY > own.scaleY || isTiled(ownPixels))
        return nullptr;
    if (!cache_.has(*graphic, own) && !cache_.hasOther(*graphic, key)) return nullptr;
    const auto large = raster(graphic, own);
    const Rect pixels = wholeRaster(*graphic, key);
    // Made at once by this call, while the large raster is held here; the cache keeps the function.
    const auto make = [source = std::weak_ptr(large), key, own, pixels, ownPixels] {
        const auto large = source.lock();
        const Matrix matrix = toPixels(key, pixels);
        Image image = shrink(large->image(), int(pixels.width), int(pixels.height),
                             toPixels(own, ownPixels) * matrix.inverted());
        return std::make_shared<const Raster>(std::move(image), matrix.inverted());
    };
    return cache_.obtain(graphic, key, std::size_t(pixelsIn(pixels)) * sizeof(std::uint32_t), make);
}

}  // namespace pellimo

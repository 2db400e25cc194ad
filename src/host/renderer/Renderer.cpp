/*
 * Repaints only what changed between one draw list and the next. Each render walks the scene into
 * footprints, one for each visible graphic, compares them with those of the last frame, and has
 * the painter redo the rectangles that differ. Groups leave no footprint of their own: their
 * effects are mixed into the digests of what they hold. A resize or an invalidation makes the next
 * frame repaint everything.
 */
#include "host/renderer/Renderer.h"

#include <bit>
#include <cmath>
#include <unordered_map>

#include "host/renderer/Painter.h"
#include "platform/display/Bitmap.h"

namespace pellimo {

/// Where one graphic was painted, and a digest of all that decided its pixels.
struct Renderer::Footprint {
    std::uint64_t digest;
    Rect reach;
};

namespace {

using Footprints = std::vector<Renderer::Footprint>;

std::uint64_t mix(std::uint64_t digest, std::initializer_list<double> values) {
    for (const double value : values) {
        // Works on the bit patterns in order, so swapped values give another digest. Multiplying
        // carries changes only towards the high bits; the shift below brings them down again.
        digest = (digest ^ std::bit_cast<std::uint64_t>(value)) * 0x9e3779b97f4a7c15;
        digest ^= digest >> 29;
    }
    return digest;
}

std::uint64_t mix(std::uint64_t digest, const Matrix& m) {
    return mix(digest, {m.a, m.b, m.c, m.d, m.tx, m.ty});
}

std::uint64_t mix(std::uint64_t digest, const DrawList::Item& item) {
    digest = mix(digest, {item.alpha});
    if (item.graphic) return mix(mix(digest, {double(item.graphic->id())}), item.matrix);
    const Effects& effects = *item.effects;
    const auto& [times, plus] = effects.color;
    // Items inside a group carry their own full matrices, so the group's matters only where it
    // places a mask or a rim.
    if (effects.mask || effects.rim > 0) digest = mix(digest, item.matrix);
    return mix(digest, {effects.mask ? double(effects.mask->id()) : 0, effects.rim, double(effects.grey),
                        times[0], times[1], times[2], plus[0], plus[1], plus[2]});
}

/// What the groups round an item add to its footprint.
struct Surroundings {
    std::uint64_t digest;
    double margin;
    Rect window;
};

void collect(const Scene& scene, std::size_t first, std::size_t end, const Surroundings& around,
             Footprints& footprints) {
    for (std::size_t i = first; i < end; i = scene.next(i)) {
        const Rect reach = scene.reach(i).grown(around.margin).intersected(around.window);
        // The bare reach is tested as well, since growing an empty one by the margin could make it
        // look visible.
        if (scene.reach(i).empty() || reach.empty()) continue;
        const std::uint64_t digest = mix(around.digest, scene.item(i));
        if (scene.item(i).graphic) {
            footprints.push_back({digest, reach});
        } else {
            // Rims add up on the way in: inside a margin of 2, a group with a rim margin of 3
            // gives its items 5. Its own reach becomes their window.
            collect(scene, i + 1, scene.next(i), {digest, around.margin + scene.rimMargin(i), reach},
                    footprints);
        }
    }
}

/// Adds a rectangle, joining it with those it overlaps so that no pixel is painted twice.
void addDamage(std::vector<Rect>& damage, Rect rect) {
    for (auto other = damage.begin(); other != damage.end();) {
        if (other->intersects(rect)) {
            rect = rect.united(*other);
            damage.erase(other);
            // The joined rectangle may now overlap some that were already passed, so the search
            // starts again. Each join removes one, so it ends.
            other = damage.begin();
        } else {
            ++other;
        }
    }
    damage.push_back(rect);
}

/// Everything is damaged but the footprints that both lists have, in the same order.
std::vector<Rect> damageBetween(const Footprints& before, const Footprints& now) {
    std::unordered_multimap<std::uint64_t, std::size_t> places;
    for (std::size_t i = 0; i < before.size(); ++i) places.emplace(before[i].digest, i);

    std::vector<Rect> damage;
    // Old footprints before `next` are matched or damaged already. From A B C to A C B, A and C
    // match, B is damaged on being skipped, and the new B finds no partner left and is damaged
    // too.
    std::size_t next = 0;
    for (const auto& footprint : now) {
        std::size_t match = before.size();
        for (auto [place, end] = places.equal_range(footprint.digest); place != end; ++place) {
            // Equal digests come in no set order; the earliest one left is taken, which skips the
            // fewest old footprints.
            if (place->second >= next) match = std::min(match, place->second);
        }
        if (match == before.size()) {
            addDamage(damage, footprint.reach);
            continue;
        }
        for (; next < match; ++next) addDamage(damage, before[next].reach);
        ++next;
    }
    for (; next < before.size(); ++next) addDamage(damage, before[next].reach);
    return damage;
}

}  // namespace

Renderer::Renderer(std::size_t cacheBytes) : painter_(std::make_unique<Painter>(cacheBytes)) {}

Renderer::~Renderer() = default;

void Renderer::resize(int width, int height, double pixelsPerUnit) {
    if (width == image_.width() && height == image_.height() && pixelsPerUnit == pixelsPerUnit_) return;
    image_ = Image(width, height);
    pixelsPerUnit_ = pixelsPerUnit;
    painter_->setPixelsPerUnit(pixelsPerUnit);
    // Digests hold neither the image size nor the pixel scale, so the comparison alone would miss
    // this change.
    invalidate();
}

void Renderer::invalidate() {
    stale_ = true;
}

std::vector<Rect> Renderer::render(const DrawList& list) {
    const Scene scene(list, {});
    Footprints footprints;
    collect(scene, 0, scene.size(), {0, 0, image_.bounds()}, footprints);
    // The stale mark is cleared as it is read, so it costs one full repaint. The comparison must
    // come before `shown_` is replaced.
    const auto damage =
        std::exchange(stale_, false) ? std::vector{image_.bounds()} : damageBetween(shown_, footprints);
    shown_ = std::move(footprints);
    painter_->paint(image_, scene, damage);
    painter_->endFrame(list);
    return damage;
}

std::size_t Renderer::cachedBytes() const {
    return painter_->cachedBytes();
}

Image Renderer::rasterise(const BitmapData& bitmap, double scale) {
    // Rounded to whole pixels: a width of 101 at a scale of 0.5 gives 51. The painter below has a
    // cache of its own, which goes with it on return.
    Image image(int(std::lround(bitmap.width() * scale)), int(std::lround(bitmap.height() * scale)));
    Painter painter(kDefaultCacheBytes);
    painter.setPixelsPerUnit(scale);
    painter.paintBitmap(image, bitmap, Matrix::scaling(scale, scale));
    return image;
}

}  // namespace pellimo

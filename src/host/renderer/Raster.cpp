#include "host/renderer/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>

namespace pellimo {
namespace {

constexpr std::uint32_t kOpaque = 0xff000000;

/// The opaque pixels from `first` up to `end`, in one row.
struct Run {
    int first;
    int end;
};

bool allOpaque(const std::uint32_t* row, Run run) {
    return std::reduce(row + run.first, row + run.end, kOpaque, std::bit_and<>()) == kOpaque;
}

Run opaqueRunAround(const std::uint32_t* row, int middle, Run limit) {
    if (allOpaque(row, limit)) return limit;
    if (row[middle] < kOpaque) return {middle, middle};
    Run run{middle, middle + 1};
    while (run.first > limit.first && row[run.first - 1] >= kOpaque) --run.first;
    while (run.end < limit.end && row[run.end] >= kOpaque) ++run.end;
    return run;
}

/// Grows from the middle row, up and then down, for as long as it stays nearly as wide as it began.
Rect findSolid(const Image& image) {
    constexpr double kKeptWidth = 0.9;
    const std::uint32_t* pixels = image.pixels();
    const int width = image.width();
    const int middle = image.height() / 2;
    Run run = opaqueRunAround(pixels + std::ptrdiff_t(middle) * width, width / 2, {0, width});
    const double narrowest = (run.end - run.first) * kKeptWidth;
    const auto lastRow = [&](int step) {
        for (int y = middle;; y += step) {
            if (y + step < 0 || y + step >= image.height()) return y;
            const Run next = opaqueRunAround(pixels + std::ptrdiff_t(y + step) * width, width / 2, run);
            if (next.end - next.first <= narrowest) return y;
            run = next;
        }
    };
    const int top = lastRow(-1);
    const int bottom = lastRow(1);
    return {double(run.first), double(top), double(run.end - run.first), double(bottom + 1 - top)};
}

// A pixel spread over 64 bits has room to multiply all four channels at once, by up to 256.

constexpr std::uint64_t kChannels = 0x00ff00ff00ff00ff;
constexpr std::uint32_t kWhole = 256;

std::uint64_t spread(std::uint32_t pixel) {
    return (pixel | std::uint64_t(pixel) << 24) & kChannels;
}

/// The pixel of channels that were multiplied by weights adding up to `kWhole`.
std::uint32_t gather(std::uint64_t weighted) {
    weighted = weighted >> 8 & kChannels;
    return std::uint32_t(weighted | weighted >> 24);
}

/// A place in a raster, with this many bits after the point; the sampling matrix has no more.
using Fixed = std::int64_t;
constexpr int kPoint = 16;

Fixed toFixed(double value) {
    return Fixed(value * (1 << kPoint));
}

std::uint32_t sample(const std::uint32_t* pixels, std::ptrdiff_t stride, Fixed u, Fixed v) {
    const std::uint32_t* corner = pixels + (v >> kPoint) * stride + (u >> kPoint);
    std::uint64_t upper = 0;
    std::uint64_t lower = 0;
    std::memcpy(&upper, corner, sizeof upper);
    std::memcpy(&lower, corner + stride, sizeof lower);
    if (((upper ^ lower) | std::uint32_t(upper ^ upper >> 32)) == 0) return std::uint32_t(upper);

    const std::uint32_t right = u >> (kPoint - 8) & 255;
    const std::uint32_t down = v >> (kPoint - 8) & 255;
    const std::uint32_t both = right * down >> 8;
    return gather(spread(corner[0]) * (kWhole - right - down + both) + spread(corner[1]) * (right - both) +
                  spread(corner[stride]) * (down - both) + spread(corner[stride + 1]) * both);
}

/// Narrows `run` to the x at which `start + x * step` lies from 0 up to `limit`.
void keepWithin(Run& run, Fixed start, Fixed step, Fixed limit) {
    const auto inside = [&](int x) { return start + x * step >= 0 && start + x * step < limit; };
    if (inside(run.first) && inside(run.end - 1)) return;
    if (step != 0) {
        const double enters = double(-start) / double(step);
        const double leaves = double(limit - start) / double(step);
        const auto clamped = [&](double x) { return int(std::clamp(x, double(run.first), double(run.end))); };
        run = {clamped(std::min(enters, leaves) - 1), clamped(std::max(enters, leaves) + 2)};
    }
    while (run.first < run.end && !inside(run.first)) ++run.first;
    while (run.first < run.end && !inside(run.end - 1)) --run.end;
}

}  // namespace

Raster::Raster(Image image, const Matrix& toGraphic)
    : image_(std::move(image)), toGraphic_(toGraphic), solid_(findSolid(image_)) {}

void Raster::paintTransformed(Image& target, const Rect& area, const Matrix& sampling, double alpha) const {
    const std::uint32_t* source = image_.pixels();
    const std::ptrdiff_t stride = image_.width();
    const auto opacity = std::uint32_t(std::lround(alpha * kWhole));
    const Fixed du = toFixed(sampling.a);
    const Fixed dv = toFixed(sampling.b);

    target.edit([&](std::span<std::uint32_t> pixels) {
        for (int y = int(area.y); y < int(area.bottom()); ++y) {
            // From the middle of the row's first pixel to the corner of the four that surround it.
            const Point start = sampling.apply(Point{0.5, y + 0.5}) - Point{0.5, 0.5};
            Run run{int(area.x), int(area.right())};
            keepWithin(run, toFixed(start.x), du, Fixed(stride - 1) << kPoint);
            keepWithin(run, toFixed(start.y), dv, Fixed(image_.height() - 1) << kPoint);

            std::uint32_t* row = pixels.data() + std::ptrdiff_t(y) * target.width();
            Fixed u = toFixed(start.x) + run.first * du;
            Fixed v = toFixed(start.y) + run.first * dv;
            for (int x = run.first; x < run.end; ++x, u += du, v += dv) {
                std::uint32_t paint = sample(source, stride, u, v);
                if (paint == 0) continue;
                if (opacity != kWhole) paint = gather(spread(paint) * opacity);
                row[x] = paint >= kOpaque ? paint : paint + gather(spread(row[x]) * (kWhole - (paint >> 24)));
            }
        }
    });
}

}  // namespace pellimo

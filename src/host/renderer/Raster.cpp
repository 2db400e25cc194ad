#include "host/renderer/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>
#include <vector>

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

Raster::Raster(Image image, const Matrix& toGraphic, std::optional<Size> core)
    : image_(std::move(image)),
      toGraphic_(toGraphic),
      core_(core.value_or(Size{image_.width() - 1.0, image_.height() - 1.0})),
      solid_(findSolid(image_)) {}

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
            keepWithin(run, toFixed(start.x), du, Fixed(core_.width) << kPoint);
            keepWithin(run, toFixed(start.y), dv, Fixed(core_.height) << kPoint);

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

namespace {

/// What a pixel of a shrunk row takes from the pixels of the source row: `count` of them from `first` on,
/// weighed in 1 / 256 of the pixel's width.
struct Shares {
    int first = 0;
    int count = 0;
    std::array<std::uint32_t, 8> weights{};
};

/// Over `count` pixels, each as wide as `scale` pixels of a source row `length` long, the first beginning
/// at `offset`. The weights of a pixel that lies wholly on the source add up to `kWhole`.
std::vector<Shares> sharesAlong(int count, int length, double scale, double offset) {
    std::vector<Shares> row(std::size_t(count), Shares{});
    const double unit = kWhole / scale;
    for (int i = 0; i < count; ++i) {
        const double begin = i * scale + offset;
        const double end = begin + scale;
        Shares& shares = row[std::size_t(i)];
        shares.first = std::max(int(std::floor(begin)), 0);
        const int last = std::min(int(std::ceil(end)), length);
        long taken = std::lround(std::max(shares.first - begin, 0.0) * unit);
        for (int pixel = shares.first; pixel < last && shares.count < int(shares.weights.size()); ++pixel) {
            // Rounded as a running sum, so that no weight is lost or gained.
            const long upTo = std::lround((std::min(end, pixel + 1.0) - begin) * unit);
            shares.weights[std::size_t(shares.count++)] = std::uint32_t(upTo - taken);
            taken = upTo;
        }
    }
    return row;
}

std::uint32_t blend(const std::uint32_t* pixels, std::ptrdiff_t step, const Shares& shares) {
    std::uint64_t sum = 0;
    for (int k = 0; k < shares.count; ++k)
        sum += spread(pixels[(shares.first + k) * step]) * shares.weights[std::size_t(k)];
    return gather(sum);
}

}  // namespace

Image shrink(const Image& source, int width, int height, const Matrix& toSource) {
    const auto across = sharesAlong(width, source.width(), toSource.a, toSource.tx);
    const auto down = sharesAlong(height, source.height(), toSource.d, toSource.ty);
    // Along the rows first, then down the columns.
    std::vector<std::uint32_t> narrowed(std::size_t(width) * std::size_t(source.height()));
    for (int y = 0; y < source.height(); ++y) {
        const std::uint32_t* row = source.pixels() + std::ptrdiff_t(y) * source.width();
        for (int x = 0; x < width; ++x)
            narrowed[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                blend(row, 1, across[std::size_t(x)]);
    }
    Image target(width, height);
    target.edit([&](std::span<std::uint32_t> pixels) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                    blend(narrowed.data() + x, width, down[std::size_t(y)]);
            }
        }
    });
    return target;
}

}  // namespace pellimo

#include "host/renderer/PixelEffects.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace pellimo {
namespace {

constexpr float kFull = 255;

/// How far each pixel is from paint, found in two sweeps with steps of one, a diagonal and a knight's
/// move. The map has a margin of `kMargin` so that the sweeps need no tests at the edges.
class DistanceMap {
public:
    explicit DistanceMap(const Image& image)
        : stride_(image.width() + 2 * kMargin),
          distances_(std::size_t(stride_) * (image.height() + 2 * kMargin), kFar) {
        const std::uint32_t* pixel = image.pixels();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const float coverage = float(*pixel++ >> 24) / kFull;
                if (coverage > kFaint) distances_[indexOf(x, y)] = 1 - coverage;
            }
        }
        const int first = indexOf(0, 0);
        const int last = indexOf(image.width() - 1, image.height() - 1);
        for (int i = first; i <= last; ++i) relax(i, -1);
        for (int i = last; i >= first; --i) relax(i, 1);
    }

    float at(int x, int y) const { return distances_[indexOf(x, y)]; }

private:
    static constexpr int kMargin = 2;
    static constexpr float kFar = 1e6;
    /// Paint thinner than this, such as a shadow, gets no rim.
    static constexpr float kFaint = 0.3f;

    int indexOf(int x, int y) const { return (y + kMargin) * stride_ + x + kMargin; }

    void relax(int index, int direction) {
        const auto from = [&](int dx, int dy) { return distances_[index + direction * (dy * stride_ + dx)]; };
        distances_[index] =
            std::min({distances_[index], std::min(from(1, 0), from(0, 1)) + 1,
                      std::min(from(1, 1), from(-1, 1)) + 1.4142f,
                      std::min({from(2, 1), from(-2, 1), from(1, 2), from(-1, 2)}) + 2.2361f});
    }

    int stride_;
    std::vector<float> distances_;
};

}  // namespace

void addRim(Image& image, double width) {
    const DistanceMap distances(image);
    const int columns = image.width();
    image.edit([&](std::span<std::uint32_t> pixels) {
        for (int i = 0; i < int(pixels.size()); ++i) {
            const float white =
                std::clamp(float(width) + 1 - distances.at(i % columns, i / columns), 0.0f, 1.0f);
            // Premultiplied white adds the same amount to all four channels.
            pixels[i] += std::uint32_t(white * (kFull - float(pixels[i] >> 24))) * 0x01010101;
        }
    });
}

void recolour(Image& image, bool grey, const ColorTransform& transform) {
    image.edit([&](std::span<std::uint32_t> pixels) {
        for (std::uint32_t& pixel : pixels) {
            if (pixel == 0) continue;
            const double alpha = pixel >> 24;
            std::array<double, 3> channels{double(pixel >> 16 & 255), double(pixel >> 8 & 255),
                                           double(pixel & 255)};
            if (grey) channels.fill(0.30 * channels[0] + 0.59 * channels[1] + 0.11 * channels[2]);
            pixel >>= 24;
            for (std::size_t i = 0; i < channels.size(); ++i) {
                const double value =
                    channels[i] * transform.multiplier[i] + transform.offset[i] * alpha / kFull;
                pixel = pixel << 8 | std::uint32_t(std::clamp(value + 0.5, 0.0, alpha));
            }
        }
    });
}

}  // namespace pellimo

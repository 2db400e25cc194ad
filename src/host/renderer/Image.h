#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace pellimo {

/// Lets a `unique_ptr` own a C library's object.
template <auto destroy>
struct DestroyWith {
    template <typename T>
    void operator()(T* object) const {
        destroy(object);
    }
};

using CairoContext = std::unique_ptr<cairo_t, DestroyWith<cairo_destroy>>;

/// Pixels in memory: 32 bits each, 0xAARRGGBB with premultiplied alpha, rows without padding.
class Image {
public:
    /// A scratch image is gone within the frame.
    enum class Use { Lasting, Scratch };

    /// Transparent, and at least one pixel each way.
    Image(int width, int height, Use use = Use::Lasting);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    Rect bounds() const { return {0, 0, double(width()), double(height())}; }
    std::size_t byteCount() const { return std::size_t(width()) * height() * sizeof(std::uint32_t); }
    const std::uint32_t* pixels() const;
    std::uint32_t pixel(int x, int y) const { return pixels()[y * width() + x]; }
    /// Lets `change` work on the pixels behind cairo's back.
    template <typename Change>
    void edit(Change change) {
        change(std::span(const_cast<std::uint32_t*>(pixels()), byteCount() / sizeof(std::uint32_t)));
        cairo_surface_mark_dirty(surface());
    }

    /// The same pixels behind a surface of their own, for another thread. It must not outlive this image.
    Image view();

    cairo_surface_t* surface() const { return surface_.get(); }
    CairoContext context() const { return CairoContext(cairo_create(surface())); }

    /// The bytes of a PNG file.
    std::string toPng() const;
    /// Throws when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    explicit Image(cairo_surface_t* surface) : surface_(surface) {}

    std::unique_ptr<cairo_surface_t, DestroyWith<cairo_surface_destroy>> surface_;
};

void setSourceColor(cairo_t* cairo, Color color);
/// Adds to the path; the radii go clockwise from the top left, and are cut down to fit.
void traceRoundedRectangle(cairo_t* cairo, const Rect& rect, std::array<double, 4> radii);
cairo_matrix_t toCairo(const Matrix& matrix);

}  // namespace pellimo

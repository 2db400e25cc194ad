#include "host/renderer/Image.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace pellimo {

Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1))) {
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make an image of " + std::to_string(width) + " x " +
                                 std::to_string(height));
    }
}

const std::uint32_t* Image::pixels() const {
    cairo_surface_flush(surface());
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface()));
}

std::string Image::toPng() const {
    std::string bytes;
    const auto append = [](void* out, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(out)->append(data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface(), append, &bytes);
    return bytes;
}

void Image::savePng(const std::filesystem::path& file) const {
    if (!(std::ofstream(file, std::ios::binary) << toPng() << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

void setSourceColor(cairo_t* cairo, Color color) {
    constexpr double kFull = 255;
    cairo_set_source_rgba(cairo, color.red / kFull, color.green / kFull, color.blue / kFull,
                          color.alpha / kFull);
}

cairo_matrix_t toCairo(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

}  // namespace pellimo

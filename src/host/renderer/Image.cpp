/*
 * Makes and paints on cairo surfaces whose pixels come either from a kernel mapping or from
 * cairo's own allocation. The constructor picks between them through `createSurface` and turns a
 * cairo error into an exception. A mapping is tied to its surface as user data, so whoever drops
 * the last reference to the surface also gives the memory back. PNG output goes through a string
 * in memory, which `savePng` then writes out. The free functions at the end carry colours, rounded
 * rectangles and matrices over to cairo.
 */
#include "host/renderer/Image.h"

#include <sys/mman.h>

#include <algorithm>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace pellimo {

namespace {

constexpr std::size_t kSmallestMapping = std::size_t{16} << 10;

// Unmaps its memory when destroyed, so a copy would unmap it twice; it is held only through a
// `unique_ptr`.
struct Mapping {
    void* start;
    std::size_t length;
    ~Mapping() { munmap(start, length); }
};

/// A lasting image gets its memory straight from the kernel, all at once: touching it page by page would
/// take longer than painting it, and on the heap it would leave a hole that is never given back.
cairo_surface_t* createSurface(int width, int height, Image::Use use) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const std::size_t bytes = std::size_t(stride) * std::size_t(height);
    // Cairo reports a width it cannot handle as a negative stride, which must be ruled out here
    // because the cast would make `bytes` huge. Such a width takes the fallback, whose failed
    // surface the constructor detects.
    void* pixels = stride > 0 && bytes >= kSmallestMapping && use == Image::Use::Lasting
                       ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                       : MAP_FAILED;
    if (pixels == MAP_FAILED) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);

    auto mapping = std::make_unique<Mapping>(pixels, bytes);
    // Asking for huge pages has to come before populating, which settles the page size. Both calls
    // are only hints: if the kernel refuses, pages arrive when first touched, zeroed and so
    // transparent either way.
    madvise(pixels, bytes, MADV_HUGEPAGE);
    madvise(pixels, bytes, MADV_POPULATE_WRITE);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, stride);
    static const cairo_user_data_key_t kKey{};
    const auto unmap = [](void* owned) { std::unique_ptr<Mapping>(static_cast<Mapping*>(owned)).reset(); };
    // Cairo owns the mapping only once this succeeds, so the `unique_ptr` lets go no sooner.
    if (cairo_surface_set_user_data(surface, &kKey, mapping.get(), unmap) == CAIRO_STATUS_SUCCESS)
        mapping.release();
    return surface;
}

}  // namespace

Image::Image(int width, int height, Use use)
    : surface_(createSurface(std::max(width, 1), std::max(height, 1), use)) {
    // Cairo answers a failure with a surface in an error state, not with null, so the status has
    // to be asked for.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make an image of " + std::to_string(width) + " x " +
                                 std::to_string(height));
    }
}

const std::uint32_t* Image::pixels() const {
    // Cairo paints an image at once, so there is nothing to flush; and that would be a write.
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface()));
}

Image Image::view() {
    return Image(cairo_image_surface_create_for_data(cairo_image_surface_get_data(surface()),
                                                     CAIRO_FORMAT_ARGB32, width(), height(),
                                                     cairo_image_surface_get_stride(surface())));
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
    // Buffered bytes may fail only when they are flushed, so the flush comes before the stream is
    // tested.
    if (!(std::ofstream(file, std::ios::binary) << toPng() << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

void setSourceColor(cairo_t* cairo, Color color) {
    constexpr double kFull = 255;
    cairo_set_source_rgba(cairo, color.red / kFull, color.green / kFull, color.blue / kFull,
                          color.alpha / kFull);
}

void traceRoundedRectangle(cairo_t* cairo, const Rect& rect, std::array<double, 4> radii) {
    constexpr double kQuarter = std::numbers::pi / 2;
    if (rect.empty()) return;
    // In a rectangle of 100 x 40, a radius of 30 becomes 20 and a negative one becomes 0, which
    // leaves a square corner.
    for (double& radius : radii) radius = std::clamp(radius, 0.0, std::min(rect.width, rect.height) / 2);
    const auto [topLeft, topRight, bottomRight, bottomLeft] = radii;
    // Without a new sub-path, cairo would draw a line from the current point to the first arc. The
    // arcs run clockwise from the bottom right, as y points down, and cairo joins each to the one
    // before with a straight edge.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, rect.right() - bottomRight, rect.bottom() - bottomRight, bottomRight, 0, kQuarter);
    cairo_arc(cairo, rect.x + bottomLeft, rect.bottom() - bottomLeft, bottomLeft, kQuarter, 2 * kQuarter);
    cairo_arc(cairo, rect.x + topLeft, rect.y + topLeft, topLeft, 2 * kQuarter, 3 * kQuarter);
    cairo_arc(cairo, rect.right() - topRight, rect.y + topRight, topRight, 3 * kQuarter, 4 * kQuarter);
    cairo_close_path(cairo);
}

cairo_matrix_t toCairo(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

}  // namespace pellimo

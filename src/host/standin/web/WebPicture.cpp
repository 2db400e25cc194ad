/*
 * Turns the bytes of a PNG or SVG file into a picture that cairo can paint, picking the decoder by
 * the first bytes. Both decoders look at what a file asks for before a library unpacks or parses
 * it. A PNG is unpacked once and held as pixels, so it reports its memory; an SVG is held parsed
 * and rendered anew at each paint, so it reports its layers.
 */
#include "host/standin/web/WebPicture.h"

#include <librsvg/rsvg.h>

#include "host/renderer/Image.h"
#include "host/standin/web/PageBudget.h"
#include "host/standin/web/SvgCost.h"

namespace pellimo {
namespace {

constexpr double kLongestSide = 2048;
constexpr std::string_view kPngSignature = "\x89PNG";
// The signature takes 8 bytes, and the length and type of the first chunk take 8 more, so the
// width starts at 16 and the height follows 4 bytes later.
constexpr std::size_t kPngWidthOffset = 16;
constexpr std::size_t kPngHeightOffset = 20;

using Surface = std::unique_ptr<cairo_surface_t, DestroyWith<cairo_surface_destroy>>;
using SvgHandle = std::unique_ptr<RsvgHandle, DestroyWith<g_object_unref>>;

class PngPicture final : public WebPicture {
public:
    PngPicture(Surface pixels, Size size) : pixels_(std::move(pixels)), size_(size) {}

    Rect bounds() const override { return {0, 0, size_.width, size_.height}; }
    void paint(cairo_t* cairo) const override {
        cairo_set_source_surface(cairo, pixels_.get(), 0, 0);
        cairo_paint(cairo);
    }
    // Counts the stride, not the width, because cairo may pad each row.
    std::size_t bytes() const override {
        return std::size_t(cairo_image_surface_get_stride(pixels_.get())) *
               std::size_t(cairo_image_surface_get_height(pixels_.get()));
    }

private:
    Surface pixels_;
    Size size_;
};

class SvgPicture final : public WebPicture {
public:
    SvgPicture(SvgHandle handle, Size size, double layers)
        : handle_(std::move(handle)), size_(size), layers_(layers) {}

    Rect bounds() const override { return {0, 0, size_.width, size_.height}; }
    void paint(cairo_t* cairo) const override {
        const RsvgRectangle viewport{0, 0, size_.width, size_.height};
        rsvg_handle_render_document(handle_.get(), cairo, &viewport, nullptr);
    }
    double layers() const override { return layers_; }

private:
    SvgHandle handle_;
    Size size_;
    double layers_;
};

// The limit itself still fits: 2048 by 2048 passes, 2049 by 1 does not. A side of zero fails too.
bool fits(Size size) {
    return size.width >= 1 && size.height >= 1 && size.width <= kLongestSide && size.height <= kLongestSide;
}

// Clamping the offset keeps `substr` from throwing on a short file. With no bytes left the value
// is 0, which `fits` refuses; the bytes 00 00 01 2C give 300.
double bigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), sizeof value))
        value = value << 8 | byte;
    return value;
}

// `source` is the view that `decodePng` passes in. Each call cuts off what it has handed over, so
// the next call goes on from there.
cairo_status_t takeBytes(void* source, unsigned char* target, unsigned count) {
    auto& rest = *static_cast<std::string_view*>(source);
    if (rest.size() < count) return CAIRO_STATUS_READ_ERROR;
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(target), count));
    return CAIRO_STATUS_SUCCESS;
}

std::shared_ptr<const WebPicture> decodePng(std::string_view bytes) {
    // A small file can unpack to gigabytes, so the header is asked first.
    const Size size{bigEndianAt(bytes, kPngWidthOffset), bigEndianAt(bytes, kPngHeightOffset)};
    if (!fits(size)) return nullptr;
    Surface pixels(cairo_image_surface_create_from_png_stream(takeBytes, &bytes));
    // Cairo reports a failure through the status of the surface, not through a null pointer.
    if (cairo_surface_status(pixels.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return std::make_shared<PngPicture>(std::move(pixels), size);
}

std::shared_ptr<const WebPicture> decodeSvg(std::string_view bytes) {
    // What is no XML is no picture, and is never handed to the library.
    const auto cost = measureSvg(bytes);
    if (!cost) return nullptr;
    // Thrown rather than returned as null, so that a caller can tell a costly picture from an
    // unreadable one.
    if (!cost->modest) throw TooCostly("a picture asks too much");
    // Read without a base address, the file cannot refer to any other.
    SvgHandle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), nullptr));
    Size size;
    if (!handle || !rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &size.width, &size.height) ||
        !fits(size)) {
        return nullptr;
    }
    return std::make_shared<SvgPicture>(std::move(handle), size, cost->layers);
}

}  // namespace

std::shared_ptr<const WebPicture> decodePicture(std::string_view bytes) {
    // The match is exact: an SVG with a blank or a byte order mark before its first "<" gives
    // null.
    if (bytes.starts_with(kPngSignature)) return decodePng(bytes);
    return bytes.starts_with('<') ? decodeSvg(bytes) : nullptr;
}

}  // namespace pellimo

#pragma once

#include <memory>
#include <vector>

#include "host/renderer/Image.h"
#include "platform/display/DrawList.h"

namespace pellimo {

class BitmapData;
class Painter;

/// Keeps an image up to date with a changing scene, repainting only where the scene changed.
class Renderer {
public:
    /// Room for the pixels of graphics that have been painted before.
    static constexpr std::size_t kDefaultCacheBytes = std::size_t{88} << 20;

    /// With no room at all, every graphic is rasterised anew each time it is painted.
    explicit Renderer(std::size_t cacheBytes = kDefaultCacheBytes);
    ~Renderer();

    /// Sets the size of the image, and how many of its pixels make one stage unit: graphics shown
    /// at that scale are copied pixel for pixel. A change repaints everything.
    void resize(int width, int height, double pixelsPerUnit);
    /// Has the next `render` repaint everything.
    void invalidate();
    /// Paints a list whose coordinates are the image's pixels, over black. Returns the rectangles that
    /// changed, which is none when the scene stands still.
    std::vector<Rect> render(const DrawList& list);
    const Image& image() const { return image_; }
    /// What the pixels kept for later frames take.
    std::size_t cachedBytes() const;

    /// A bitmap's pixels, `scale` of them to a unit.
    static Image rasterise(const BitmapData& bitmap, double scale = 1);

    struct Footprint;

private:
    std::unique_ptr<Painter> painter_;
    Image image_{1, 1};
    double pixelsPerUnit_ = 1;
    bool stale_ = true;
    std::vector<Footprint> shown_;
};

}  // namespace pellimo

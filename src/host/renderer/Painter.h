#pragma once

#include "host/renderer/RasterCache.h"
#include "platform/display/DrawList.h"

namespace pellimo {

class BitmapData;

/// A draw list with the pixels that each of its items can touch.
class Scene {
public:
    /// `matrix` leads from the list's coordinates to pixels.
    Scene(const DrawList& list, const Matrix& matrix);

    std::size_t size() const { return list_.items().size(); }
    const DrawList::Item& item(std::size_t index) const { return list_.items()[index]; }
    Matrix matrix(std::size_t index) const { return matrix_ * item(index).matrix; }
    const Rect& reach(std::size_t index) const { return reaches_[index]; }
    /// Whole pixels by which a group's rim stands out.
    double rimMargin(std::size_t index) const;
    /// The item after this one and all that it heads.
    std::size_t next(std::size_t index) const {
        return item(index).graphic ? index + 1 : item(index).groupEnd;
    }

private:
    Rect measure(std::size_t first, std::size_t end);

    const DrawList& list_;
    Matrix matrix_;
    std::vector<Rect> reaches_;
};

/// Paints scenes from cached rasters. Which pixels come out never depends on the area that is asked
/// for, nor on what the cache holds, but for a picture that has been shown at other sizes, which is
/// shrunk from a larger raster of it: that is what lets the renderer repaint a picture in parts.
class Painter {
public:
    explicit Painter(std::size_t cacheBytes) : cache_(cacheBytes) {}

    void setPixelsPerUnit(double pixels);
    /// A frame with this list has been painted.
    void endFrame(const DrawList& list) { cache_.age(list); }
    /// Paints the scene over black within `areas`, whose edges are whole pixels and which do not overlap.
    /// Much work is shared between threads, all of which have ended on return.
    void paint(Image& image, const Scene& scene, const std::vector<Rect>& areas);
    void paintBitmap(Image& image, const BitmapData& bitmap, const Matrix& matrix);
    /// What the kept rasters take.
    std::size_t cachedBytes() const { return cache_.bytes(); }

private:
    /// Where paint goes: an image that lies at `origin` among the scene's pixels, and the part of it to fill.
    struct Target {
        Image& image;
        Point origin;
        Rect area;
        /// Graphics with more pixels than this are painted straight from their outlines.
        double largestRaster;

        Target within(const Rect& part) const {
            return {image, origin, area.intersected(part), largestRaster};
        }
        /// A context in the scene's pixels, clipped to the area.
        CairoContext context() const;
    };

    void rasteriseMissing(const Scene& scene, const std::vector<Rect>& areas);
    void paintItems(const Target& target, const Scene& scene, std::size_t first, std::size_t end);
    void paintItem(const Target& target, const Scene& scene, std::size_t index);
    /// Of the top-level items in `touching`, in the order of painting, the topmost that hides enough of the
    /// area to leave out what lies beneath it there, and what it hides; `touching.end()` when none does.
    struct Cover {
        std::vector<std::size_t>::const_iterator index;
        Rect hidden;
    };
    Cover topmostCover(const Rect& area, double largestRaster, const Scene& scene,
                       const std::vector<std::size_t>& touching);
    Rect hiddenBy(const Rect& area, double largestRaster, const Scene& scene, std::size_t index);
    void paintGroup(const Target& target, const Scene& scene, std::size_t head);
    void applyMask(const Target& layer, const GraphicPtr& mask, const Matrix& matrix);
    void paintGraphic(const Target& target, const GraphicPtr& graphic, const Matrix& matrix, double alpha);
    RasterKey rasterKey(const Graphic& graphic, const Matrix& matrix) const;
    /// The keys of the tiles that paint `area`, or the key itself when the graphic is held whole.
    std::vector<RasterKey> rastersFor(const Graphic& graphic, const RasterKey& key, const Matrix& matrix,
                                      const Rect& area) const;
    std::shared_ptr<const Raster> raster(const GraphicPtr& graphic, const RasterKey& key);
    std::shared_ptr<const Raster> shrunkPicture(const GraphicPtr& graphic, const RasterKey& key);

    RasterCache cache_;
    double pixelsPerUnit_ = 1;
};

}  // namespace pellimo

#pragma once

#include <functional>
#include <future>
#include <map>
#include <mutex>

#include "host/renderer/Raster.h"
#include "platform/display/DrawList.h"

namespace pellimo {

/// How a graphic is rasterised: pixels per unit along each of its own axes, and which tile of it, for one too
/// large to be held whole; -1 is all of it.
struct RasterKey {
    double scaleX = 1;
    double scaleY = 1;
    int tile = -1;

    auto operator<=>(const RasterKey&) const = default;
};

/// Keeps rasters within a budget of bytes; those of dead graphics go first, then the longest unused.
/// Several threads may use it at once.
class RasterCache {
public:
    using RasterPtr = std::shared_ptr<const Raster>;

    explicit RasterCache(std::size_t budget);

    bool has(const Graphic& graphic, const RasterKey& key) const;
    /// Whether a raster of the graphic is kept, with any key but this one.
    bool hasOther(const Graphic& graphic, const RasterKey& key) const;
    /// The kept raster, or else what `make` gives, which is `bytes` large. Room is made beforehand, to keep
    /// the peak of memory down, and a second thread that wants the same raster waits for the first.
    RasterPtr obtain(const GraphicPtr& graphic, const RasterKey& key, std::size_t bytes,
                     const std::function<RasterPtr()>& make);
    /// Once a frame: drops the rasters of graphics that have not been on the list for some seconds, so that
    /// memory follows what is on screen rather than all that has been.
    void age(const DrawList& shown);
    void clear();
    std::size_t bytes() const;

private:
    struct Entry {
        std::shared_future<RasterPtr> raster;
        std::size_t bytes;
        std::weak_ptr<const Graphic> graphic;
        std::uint64_t lastUse;
        int framesUnseen = 0;
    };
    using Entries = std::map<std::pair<std::uint64_t, RasterKey>, Entry>;

    void makeRoom(std::size_t bytes);
    Entries::iterator drop(Entries::iterator entry);

    mutable std::mutex mutex_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
    std::uint64_t frames_ = 0;
    Entries entries_;
};

}  // namespace pellimo

#pragma once

#include <map>

#include "host/renderer/Raster.h"
#include "platform/display/DrawList.h"

namespace pellimo {

/// Keeps rasters within a budget of bytes; those of dead graphics go first, then the longest unused.
class RasterCache {
public:
    explicit RasterCache(std::size_t budget) : budget_(budget) {}

    std::shared_ptr<const Raster> find(const Graphic& graphic, double scale);
    /// Frees so much of the budget; doing it before a raster is made keeps the peak of memory down.
    void makeRoom(std::size_t size);
    void keep(const GraphicPtr& graphic, double scale, std::shared_ptr<const Raster> raster);
    /// Once a frame: drops the rasters of graphics that have not been on the list for some seconds, so that
    /// memory follows what is on screen rather than all that has been.
    void age(const DrawList& shown);
    void clear();

private:
    struct Entry {
        std::shared_ptr<const Raster> raster;
        std::weak_ptr<const Graphic> graphic;
        std::uint64_t lastUse;
        int framesUnseen = 0;
    };
    using Entries = std::map<std::pair<std::uint64_t, double>, Entry>;

    Entries::iterator drop(Entries::iterator entry);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
    Entries entries_;
};

}  // namespace pellimo

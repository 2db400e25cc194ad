#include "host/renderer/RasterCache.h"

#include <algorithm>

namespace pellimo {

std::shared_ptr<const Raster> RasterCache::find(const Graphic& graphic, double scale) {
    const auto found = entries_.find({graphic.id(), scale});
    if (found == entries_.end()) return nullptr;
    found->second.lastUse = ++uses_;
    found->second.framesUnseen = 0;
    return found->second.raster;
}

void RasterCache::makeRoom(std::size_t size) {
    if (size > budget_) return;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        entry = entry->second.graphic.expired() ? drop(entry) : std::next(entry);
    }
    while (bytes_ + size > budget_) {
        drop(std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUse; }));
    }
}

void RasterCache::keep(const GraphicPtr& graphic, double scale, std::shared_ptr<const Raster> raster) {
    const std::size_t size = raster->image().byteCount();
    if (size > budget_) return;
    makeRoom(size);
    if (entries_.emplace(std::pair(graphic->id(), scale), Entry{std::move(raster), graphic, ++uses_}).second)
        bytes_ += size;
}

void RasterCache::age(const DrawList& shown) {
    constexpr int kFramesKeptUnseen = 120;
    for (const DrawList::Item& item : shown.items()) {
        if (!item.graphic) continue;
        const std::uint64_t id = item.graphic->id();
        for (auto entry = entries_.lower_bound({id, 0}); entry != entries_.end() && entry->first.first == id;
             ++entry) {
            entry->second.framesUnseen = 0;
        }
    }
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        entry = ++entry->second.framesUnseen > kFramesKeptUnseen ? drop(entry) : std::next(entry);
    }
}

void RasterCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

RasterCache::Entries::iterator RasterCache::drop(Entries::iterator entry) {
    bytes_ -= entry->second.raster->image().byteCount();
    return entries_.erase(entry);
}

}  // namespace pellimo

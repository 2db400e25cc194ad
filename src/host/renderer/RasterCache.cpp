/*
 * Keeps rasters in an ordered map by graphic id and key, so that all those of one graphic lie side
 * by side. One mutex guards the map and its counters, while a kept raster is made outside it,
 * through a deferred shared future. The byte total rises when an entry goes in, before its pixels
 * exist, and falls as makeRoom, age or clear take entries out.
 */
#include "host/renderer/RasterCache.h"

#include <malloc.h>

#include <algorithm>
#include <limits>

namespace pellimo {
namespace {

constexpr int kFramesKeptUnseen = 120;
constexpr int kFramesBetweenTrims = 48;
/// Before any key of a graphic.
constexpr double kLeast = -std::numeric_limits<double>::infinity();
constexpr RasterKey kFirstKey{kLeast, kLeast, std::numeric_limits<int>::min()};

}  // namespace

RasterCache::RasterCache(std::size_t budget) : budget_(budget) {}

bool RasterCache::has(const Graphic& graphic, const RasterKey& key) const {
    const std::lock_guard lock(mutex_);
    return entries_.contains({graphic.id(), key});
}

bool RasterCache::hasOther(const Graphic& graphic, const RasterKey& key) const {
    const std::lock_guard lock(mutex_);
    for (auto entry = entries_.lower_bound({graphic.id(), kFirstKey});
         entry != entries_.end() && entry->first.first == graphic.id(); ++entry) {
        // Keys are unique, so the second entry at the latest settles the answer.
        if (entry->first.second != key) return true;
    }
    return false;
}

RasterCache::RasterPtr RasterCache::obtain(const GraphicPtr& graphic, const RasterKey& key, std::size_t bytes,
                                           const std::function<RasterPtr()>& make) {
    // Larger than the whole budget, so it is made for this caller alone and not kept.
    if (bytes > budget_) return make();
    std::unique_lock lock(mutex_);
    auto entry = entries_.find({graphic->id(), key});
    if (entry == entries_.end()) {
        makeRoom(bytes);
        // Deferred: whoever first asks for the result makes it, outside the lock.
        entry = entries_
                    .emplace(std::pair(graphic->id(), key),
                             Entry{std::async(std::launch::deferred, make), bytes, graphic, 0})
                    .first;
        bytes_ += bytes;
    }
    entry->second.lastUse = ++uses_;
    entry->second.framesUnseen = 0;
    // Copied under the lock, because another thread may drop the entry once it is released; the
    // copy keeps the result alive.
    const std::shared_future<RasterPtr> raster = entry->second.raster;
    lock.unlock();
    return raster.get();
}

// Needs the mutex held and `bytes` within the budget, or the loop below would run out of entries.
// With a budget of 100, 90 held and 30 wanted, entries go until at most 70 are held.
void RasterCache::makeRoom(std::size_t bytes) {
    if (bytes_ + bytes <= budget_) return;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        entry = entry->second.graphic.expired() ? drop(entry) : std::next(entry);
    }
    while (bytes_ + bytes > budget_) {
        drop(std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUse; }));
    }
}

void RasterCache::age(const DrawList& shown) {
    const std::lock_guard lock(mutex_);
    for (const DrawList::Item& item : shown.items()) {
        if (!item.graphic) continue;
        const std::uint64_t id = item.graphic->id();
        for (auto entry = entries_.lower_bound({id, kFirstKey});
             entry != entries_.end() && entry->first.first == id; ++entry) {
            entry->second.framesUnseen = 0;
        }
    }
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        // The count rises even for graphics reset just above, so those shown end the frame at 1.
        // One that is neither listed nor obtained again goes on the 120th such frame in a row.
        const bool stale =
            ++entry->second.framesUnseen > kFramesKeptUnseen || entry->second.graphic.expired();
        entry = stale ? drop(entry) : std::next(entry);
    }
    // Painting leaves holes in the heap, which the allocator would otherwise keep.
    if (++frames_ % kFramesBetweenTrims == 0) malloc_trim(0);
}

void RasterCache::clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
    bytes_ = 0;
}

std::size_t RasterCache::bytes() const {
    const std::lock_guard lock(mutex_);
    return bytes_;
}

RasterCache::Entries::iterator RasterCache::drop(Entries::iterator entry) {
    bytes_ -= entry->second.bytes;
    return entries_.erase(entry);
}

}  // namespace pellimo

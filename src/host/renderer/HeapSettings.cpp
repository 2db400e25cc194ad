#include "host/renderer/HeapSettings.h"

#include <malloc.h>

#include <mutex>

namespace pellimo {

/// Left to itself, the allocator gives each painting thread a heap that `malloc_trim` cannot shorten, and
/// learns to keep the SVG library's screen-sized scratch surfaces there: some 13 MB for good, time after
/// time.
void keepHeapSmall() {
    static std::once_flag once;
    std::call_once(once, [] {
        constexpr int kLargeBlock = 1 << 20;
        mallopt(M_ARENA_MAX, 1);
        mallopt(M_MMAP_THRESHOLD, kLargeBlock);
        mallopt(M_TRIM_THRESHOLD, kLargeBlock);
    });
}

}  // namespace pellimo

/*
 * Numbers graphics from 1; the atomic counter keeps ids distinct across threads.
 */
#include "platform/display/Graphic.h"

#include <atomic>

namespace pellimo {

Graphic::Graphic() {
    static std::atomic<std::uint64_t> lastId = 0;
    id_ = ++lastId;
}

}  // namespace pellimo

#include "platform/display/Graphic.h"

namespace pellimo {

Graphic::Graphic() {
    static std::uint64_t lastId = 0;
    id_ = ++lastId;
}

}  // namespace pellimo

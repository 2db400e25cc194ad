#pragma once

#include <cstddef>
#include <string_view>

namespace pellimo {

/// The number of code points in a UTF-8 text.
inline std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += (byte & 0xc0) != 0x80;
    return count;
}

}  // namespace pellimo

#pragma once

#include <optional>
#include <string_view>

namespace pellimo {

/// How a play ends. The digit in a name chooses the result picture.
enum class EndTag { None, CLEAR, CLEAR2, BAD, BAD2, BAD3, BAD4 };

constexpr bool isClear(EndTag tag) {
    return tag == EndTag::CLEAR || tag == EndTag::CLEAR2;
}

/// "CLEAR", "BAD2" and so on; empty for `None`.
std::string_view nameOf(EndTag tag);
/// Nothing for a text that names no ending.
std::optional<EndTag> parseEndTag(std::string_view name);

}  // namespace pellimo

/*
 * Translates endings to and from their names through one table indexed by the enum's value.
 */
#include "game/EndTag.h"

#include <algorithm>
#include <array>

namespace pellimo {
namespace {

// Must keep the order of `EndTag`, as both functions convert by position: "BAD2" at index 4 is
// `EndTag::BAD2`.
constexpr std::array<std::string_view, 7> kNames{"", "CLEAR", "CLEAR2", "BAD", "BAD2", "BAD3", "BAD4"};

}  // namespace

std::string_view nameOf(EndTag tag) {
    return kNames[std::size_t(tag)];
}

std::optional<EndTag> parseEndTag(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    // The empty name is in the table, standing for `None`, and so needs its own refusal.
    if (name.empty() || found == kNames.end()) return std::nullopt;
    return EndTag(found - kNames.begin());
}

}  // namespace pellimo

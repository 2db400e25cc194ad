#pragma once

#include <string>

#include "platform/Clock.h"
#include "platform/Random.h"

namespace pellimo {

/// `pattern` with a hexadecimal digit for each '0'. The digits come from the time and not from the game's
/// random source, so that a run goes the same way whatever the phone makes up.
inline std::string madeUpId(std::string pattern, const Clock& clock) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    Random random(std::uint64_t(clock.sinceEpoch()) * pattern.size());
    for (char& letter : pattern) {
        if (letter == '0') letter = kDigits[random.between(0, int(kDigits.size()) - 1)];
    }
    return pattern;
}

}  // namespace pellimo

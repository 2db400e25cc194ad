#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "platform/Clock.h"

namespace pellimo {

/// The local time as "20240305-174509", which sorts well and suits a file name.
inline std::string timeStamp(const Clock& clock) {
    const LocalTime now = clock.localTime(clock.sinceEpoch());
    std::array<char, 80> text{};
    std::snprintf(text.data(), text.size(), "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return text.data();
}

}  // namespace pellimo

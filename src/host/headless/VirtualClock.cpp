/*
 * Shifts a time by Japan's nine hours and splits it as UTC, so the machine's own time zone never
 * matters.
 */
#include "host/headless/VirtualClock.h"

#include <ctime>

namespace pellimo {

LocalTime VirtualClock::localTime(Milliseconds sinceEpoch) const {
    constexpr std::time_t kJapanOffset = 9 * 60 * 60;
    const std::time_t seconds = sinceEpoch / 1000 + kJapanOffset;
    std::tm time{};
    gmtime_r(&seconds, &time);
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

}  // namespace pellimo

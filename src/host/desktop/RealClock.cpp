/*
 * Reads elapsed time from a steady clock, which changes to the computer's time cannot move, and
 * dates from the system clock.
 */
#include "host/desktop/RealClock.h"

#include <ctime>

namespace pellimo {

using namespace std::chrono;

Milliseconds RealClock::sinceStart() const {
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
}

Milliseconds RealClock::sinceEpoch() const {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime RealClock::localTime(Milliseconds sinceEpoch) const {
    const std::time_t whole = sinceEpoch / 1000;
    std::tm time{};
    localtime_r(&whole, &time);
    // The C library counts years from 1900 and months from 0, so 125 and 0 become January 2025.
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

}  // namespace pellimo

#pragma once

#include <cstdint>

namespace pellimo {

using Milliseconds = std::int64_t;

/// A moment as the device's calendar shows it; month and day count from 1.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Time since the app started; it never goes back.
    virtual Milliseconds sinceStart() const = 0;
    /// Time since 1970-01-01 UTC; the user can set it to anything.
    virtual Milliseconds sinceEpoch() const = 0;
    virtual LocalTime localTime(Milliseconds sinceEpoch) const = 0;

    std::int64_t epochSeconds() const { return sinceEpoch() / 1000; }
};

}  // namespace pellimo

#pragma once

#include <chrono>

#include "platform/Clock.h"

namespace pellimo {

/// The computer's clocks and its time zone.
class RealClock final : public Clock {
public:
    Milliseconds sinceStart() const override;
    Milliseconds sinceEpoch() const override;
    LocalTime localTime(Milliseconds sinceEpoch) const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace pellimo

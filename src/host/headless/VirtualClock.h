#pragma once

#include "platform/Clock.h"

namespace pellimo {

/// A clock that moves only when it is told to. Its calendar is Japan's, wherever it runs.
class VirtualClock final : public Clock {
public:
    /// 2024-05-01, 12:00 in Japan.
    static constexpr Milliseconds kDefaultWallClock = 1'714'532'400'000;

    explicit VirtualClock(Milliseconds wallClock = kDefaultWallClock) : epochAtStart_(wallClock) {}

    Milliseconds sinceStart() const override { return now_; }
    Milliseconds sinceEpoch() const override { return epochAtStart_ + now_; }
    LocalTime localTime(Milliseconds sinceEpoch) const override;

    /// Never goes back.
    void advanceTo(Milliseconds sinceStart) { now_ = sinceStart > now_ ? sinceStart : now_; }
    void setWallClock(Milliseconds sinceEpoch) { epochAtStart_ = sinceEpoch - now_; }

private:
    Milliseconds now_ = 0;
    Milliseconds epochAtStart_;
};

}  // namespace pellimo

#pragma once

#include <map>
#include <optional>

#include "platform/Clock.h"
#include "platform/Signal.h"

namespace pellimo {

/// One-shot and repeating timers. They fire between frames, also while the frame rate is 0; timers
/// due at the same moment fire in the order in which they were set.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    Subscription after(Milliseconds delay, std::function<void()> action);
    /// After a stall it fires once and takes up its rhythm from there.
    Subscription every(Milliseconds period, std::function<void()> action);
    /// A one-shot timer that nobody can cancel; `action` must guard what it touches (see `Lifetime`).
    void post(Milliseconds delay, std::function<void()> action);

    /// For the host: fires every timer that was due when the call began.
    void runDue();
    /// For the host: when `runDue` next has something to do, on the clock's `sinceStart` scale.
    std::optional<Milliseconds> nextDue();

private:
    struct Timer {
        Callback<> callback;
        std::optional<Milliseconds> period;
        Subscription keeper;
    };

    Timer& schedule(Milliseconds delay, Timer timer);

    const Clock& clock_;
    /// Keyed by due time and serial number.
    std::map<std::pair<Milliseconds, std::uint64_t>, Timer> queue_;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace pellimo

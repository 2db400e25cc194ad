/*
 * Timers wait in a map sorted by due time and then by serial number, so its first entry is the
 * next to fire; cancelled ones stay until they reach the front and are dropped there.
 */
#include "platform/Timers.h"

#include <algorithm>

namespace pellimo {

Subscription Timers::after(Milliseconds delay, std::function<void()> action) {
    return schedule(delay, {}).callback.subscribe(std::move(action));
}

Subscription Timers::every(Milliseconds period, std::function<void()> action) {
    return schedule(period, {{}, period, {}}).callback.subscribe(std::move(action));
}

void Timers::post(Milliseconds delay, std::function<void()> action) {
    Timer& timer = schedule(delay, {});
    // The timer holds its own subscription, which keeps the callback alive with no outside owner.
    timer.keeper = timer.callback.subscribe(std::move(action));
}

Timers::Timer& Timers::schedule(Milliseconds delay, Timer timer) {
    const Milliseconds due = clock_.sinceStart() + std::max<Milliseconds>(delay, 0);
    return queue_.emplace(std::pair(due, nextSerial_++), std::move(timer)).first->second;
}

void Timers::runDue() {
    // A timer set by an action gets this serial or a higher one and waits for the next call: at
    // 100 with serial 7 next, (100, 6) fires and (100, 7) does not.
    const std::pair limit(clock_.sinceStart(), nextSerial_);
    while (!queue_.empty() && queue_.begin()->first < limit) {
        const Timer timer = std::move(queue_.extract(queue_.begin()).mapped());
        if (!timer.period) {
            timer.callback.finish();
        } else if (timer.callback.wanted()) {
            // Counted from now, not from the missed due time. The copy shares the callback's
            // state, so an action that cancels its subscription also stops this next round.
            schedule(*timer.period, {timer.callback, timer.period, {}});
            timer.callback.call();
        }
    }
}

std::optional<Milliseconds> Timers::nextDue() {
    while (!queue_.empty() && !queue_.begin()->second.callback.wanted()) queue_.erase(queue_.begin());
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first.first;
}

}  // namespace pellimo

/*
 * Advances a headless host's clock by hand and records the firing timers as letters, to show their
 * order and that a dropped subscription or owner silences its callbacks.
 */
#include <gtest/gtest.h>

#include "host/headless/HeadlessHost.h"
#include "platform/Lifetime.h"

namespace pellimo {
namespace {

TEST(Timers, FireInOrderAndNeverForAnOwnerThatIsGone) {
    HeadlessHost host;
    Timers& timers = host.platform().timers;
    std::string fired;
    auto owner = std::make_unique<Lifetime>();

    const Subscription late = timers.after(25, [&] { fired += 'L'; });
    Subscription dropped = timers.after(5, [&] { fired += 'X'; });
    timers.post(5, owner->guard([&] { fired += 'X'; }));
    timers.post(1, [&] { fired += 'a'; });
    timers.post(1, [&] {
        fired += 'b';
        dropped.reset();
        owner.reset();
    });
    Subscription ticker;
    ticker = timers.every(10, [&] {
        fired += 't';
        if (!late) ticker.reset();
    });

    // a and b fire at 1, ticks at 10 and 20, L at 25; the tick at 30 finds `late` spent and ends
    // the ticker.
    host.advance(100);
    EXPECT_EQ(fired, "abttLt");
    EXPECT_EQ(timers.nextDue(), std::nullopt);
}

}  // namespace
}  // namespace pellimo

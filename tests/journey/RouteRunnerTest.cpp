/*
 * Checks that RouteRunner rejects routes that cannot be played as written or that claim the wrong
 * ending. Each text is read, run and expected to throw a PlayFailure whose message contains the
 * given words, in some cases with the line or step.
 */
#include "playtest/RouteRunner.h"

#include <gmock/gmock.h>

#include <sstream>

namespace pellimo {
namespace {

TEST(RouteRunner, FailsARouteThatAPlayerCouldNotFollowAndSaysWhere) {
    const std::pair<const char*, const char*> routes[] = {
        {"stage TV\ntap _rimoconHitAreaMC",
         "line 2 (tap _rimoconHitAreaMC) in step 1: _rimoconHitAreaMC is hidden"},
        {"stage TV\ntap _tanaTVMC", "_tanaTVMC is covered"},
        {"stage TV\ntap _sofaMC", "the stage has no _sofaMC"},
        {"stage TV\ndrop! 1 _hiFirstMC", "item 1 is not in the bar"},
        {"stage TV\nmove left", "leftBtn is hidden"},
        {"stage TV\nexpect CLEAR", "in step 1: stuck waiting for the end of the play"},
        {"stage TV\nwait 3", "a route ends with \"expect\""},
        {"stage KARASU\ntap _cardHitAreaMC\nexpect BAD4 2", "the play ended with BAD4 1"},
        {"stage KARASU\ntap _cardHitAreaMC\nexpect BAD 1", "the play ended with BAD4 1"},
        {"stage NOWHERE", "there is no stage NOWHERE"},
    };
    // In "expect BAD4 2" the ending is right and only the number is wrong, and that must fail too.
    // Each route gets its own Player, so a half-played stage cannot affect the next.
    for (const auto& [text, complaint] : routes) {
        std::istringstream file(text);
        const Route route = readRoutes(file, "test").front();
        Player player;
        EXPECT_THAT([&] { RouteRunner(player).run(route); },
                    testing::ThrowsMessage<PlayFailure>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace pellimo

/*
 * Taps just outside each scene arrow, on all four sides, and checks that the stage stays in its
 * waiting step. The arrow itself is tapped last, which brings the test to the next view.
 */
#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "game/STAGE_BASE.h"
#include "playtest/Player.h"

namespace pellimo {
namespace {

TEST(StageArrows, ATapThatJustMissesOneStartsNothing) {
    constexpr double kMiss = 25;
    for (const char* tag : {"ZOO", "SUPERMARKET"}) {
        Player player;
        GameScene& game = player.enterStage(tag, true);
        player.waitForScene<GameScene>();
        for (const char* name : {"leftBtn", "rightBtn"}) {
            player.waitFor("the arrow", [&] { return game.isIdle() && game.clip(name).shown(); });
            const Rect arrow = game.clip(name).stageBounds();
            // Measured from the centre, so for an arrow 60 wide the tap lands at 30 + 25 = 55.
            const Point reach{arrow.width / 2 + kMiss, arrow.height / 2 + kMiss};
            for (const Point side : {Point{0, -reach.y}, {0, reach.y}, {-reach.x, 0}, {reach.x, 0}}) {
                player.tap(arrow.centre() + side);
                ASSERT_EQ(game.stage()->step(), STAGE_BASE::STEP_TAIKI) << tag << ' ' << name;
            }
            player.tap(game.clip(name));
        }
    }
}

}  // namespace
}  // namespace pellimo

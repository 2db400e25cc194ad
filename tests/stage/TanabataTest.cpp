#include <gtest/gtest.h>

#include <cmath>

#include "game/GameScene.h"
#include "playtest/Player.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

// The peach grows as it comes down the river, so the one that bursts must be found where it really is, and at
// its size: far up the river early in its pass, near the bridge late in it.
TEST(StageTanabata, ThePeachBurstsWhereItIsTappedAndAtItsSize) {
    for (const int frame : {40, 170}) {
        SCOPED_TRACE(frame);
        Player player;
        GameScene& game = player.enterStage("TANABATA");
        ComicStage& stage = dynamic_cast<ComicStage&>(*game.stage());
        MovieClip& peach = stage.clip("_momoMC");
        MovieClip& inner = peach.clip("_in");
        MovieClip& bursting = stage.clip("_momoUmareruMC");
        player.waitFor("the peach", [&] { return peach.currentFrame() == frame; });
        const Point seen = inner.localToGlobal({0, 0});
        const double size = inner.localToGlobal({100, 0}).x - seen.x;

        player.tap(peach);
        player.waitFor("the burst", [&] { return bursting.visible(); });

        const Point burst = bursting.localToGlobal({0, 0});
        EXPECT_NEAR(burst.x, seen.x, 8);
        EXPECT_NEAR(burst.y, seen.y, 8);
        EXPECT_NEAR(bursting.localToGlobal({100, 0}).x - burst.x, size, 3);
    }
}

}  // namespace
}  // namespace pellimo

#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "playtest/Player.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

/// The walk clip's two stops: the end of the walk-in and the end of the first creep.
constexpr int kFirstStop = 37;
constexpr int kSecondStop = 72;

void pressAndRelease(Player& player, const DisplayObject& object) {
    const Point point = player.pointOn(object).value();
    player.host().display().press(point);
    player.host().display().release(point);
}

// The menu is handled after the stage's step, so one opened by a release in the same gap as the chant's
// finds the walk clip on the stop it has only just been told to leave.
TEST(StageDarumasan, TheMenuOpenedWithTheChantLeavesTheBoyHisWholeCreep) {
    for (const bool pinned : {true, false}) {
        SCOPED_TRACE(pinned ? "the poster pinned" : "the poster loose");
        Player player;
        GameScene& game = player.enterStage("DARUMASAN", true);
        player.waitForScene<GameScene>();
        auto& stage = dynamic_cast<ComicStage&>(*game.stage());
        const auto settle = [&] {
            player.runFrames(2);
            player.waitFor("the stage", [&] { return game.isIdle() && stage.isIdle(); });
        };
        settle();
        player.tap(stage.clip("_gabyoHitAreaMC"));
        player.tapWhenReady("okBtn");
        settle();
        if (pinned) {
            player.waitFor("the pin", [&] { return game.isBarUp() && game.slotOf(1); });
            player.drag(player.pointOn(*game.slotOf(1)).value(),
                        stage.clip("_chirashiMC").stageBounds().centre());
            settle();
        }

        pressAndRelease(player, stage.clip("_maHitAreaMC"));
        pressAndRelease(player, *Player::search(game, "headerMC.menuBtn"));
        player.runFrames(30);
        player.tapWhenReady("closeBtn");

        const MovieClip& walk = stage.clip("_hiTekutekuMC");
        const MovieClip& end = stage.clip(pinned ? "_hiStop1MC" : "_hiBadChirashiMC");
        bool crept = false;
        player.waitFor("the end of the creep", [&] {
            crept = crept ||
                    (walk.visible() && walk.currentFrame() > kFirstStop && walk.currentFrame() < kSecondStop);
            return end.visible();
        });
        EXPECT_TRUE(crept);
        if (!pinned) {
            EXPECT_GT(stage.clip("_chirashiYabukeMC").currentFrame(), 1);
        }
    }
}

// The poster swings about its one pin, and a player aims the tack at its loose top corner, where the pinned
// poster shows the second pin. The tack rides a little above the finger, so a finger on that corner holds it
// over the rim of the notice board; that must pin the poster however far the wind has swung it, and so must
// the tack itself held over the corner.
TEST(StageDarumasan, TheTackIsTakenAtThePostersLooseCornerAtEverySwing) {
    /// The corner where the second pin goes, from the pin that holds the poster.
    constexpr Point kLooseCorner{110, 2};
    for (const bool fingerOnCorner : {true, false}) {
        /// The wind swings the poster to and fro in 18 frames.
        for (int wait = 0; wait < 18; wait += 6) {
            SCOPED_TRACE(
                (fingerOnCorner ? "the finger on the corner, after " : "the tack on the corner, after ") +
                std::to_string(wait) + " frames");
            Player player;
            GameScene& game = player.enterStage("DARUMASAN", true);
            player.waitForScene<GameScene>();
            auto& stage = dynamic_cast<ComicStage&>(*game.stage());
            player.waitFor("the stage", [&] { return game.isIdle() && stage.isIdle(); });
            player.tap(stage.clip("_gabyoHitAreaMC"));
            player.tapWhenReady("okBtn");
            player.waitFor("the tack", [&] { return game.isIdle() && game.isBarUp() && game.slotOf(1); });
            player.runFrames(wait);
            const Point corner = stage.clip("_chirashiMC").localToGlobal(kLooseCorner);
            player.drag(player.pointOn(*game.slotOf(1)).value(),
                        fingerOnCorner ? corner : corner + Player::kFingerBelowItem);
            player.runFrames(2);
            EXPECT_TRUE(stage.clip("_chirashiTomeruMC").visible());
        }
    }
}

}  // namespace
}  // namespace pellimo

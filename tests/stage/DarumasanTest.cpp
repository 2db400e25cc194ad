#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "host/renderer/Image.h"
#include "playtest/Player.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"
#include "support/Painted.h"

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

// Once he has walked in, the boy is whole inside the view in every picture of every play, with a little air
// to spare: at his first stop the hood on his back must not touch the right edge.
TEST(StageDarumasan, TheBoyStaysWholeInTheViewOnceHeHasWalkedIn) {
    constexpr int kWalkingIn = 2;
    constexpr double kAir = 12;
    for (const Route& route : routesOf("DARUMASAN")) {
        SCOPED_TRACE(route.title());
        Player player;
        std::string firstCut;
        const auto look = player.afterFrame.connect([&] {
            auto* game = player.scene<GameScene>();
            if (!game || !game->stage() || !firstCut.empty()) return;
            auto& stage = dynamic_cast<ComicStage&>(*game->stage());
            if (stage.step() == kWalkingIn) return;
            const Rect view = player.host().display().visibleArea().grown(-kAir);
            for (const auto& child : stage.children()) {
                const std::string& name = child->name();
                if (!name.starts_with("_hi") || name.ends_with("HitAreaMC") || !child->shown()) continue;
                const Rect seen = paintedBounds(*child);
                if (seen.x < view.x || seen.right() > view.right()) {
                    firstCut = name + " on its frame " + std::to_string(stage.clip(name).currentFrame());
                }
            }
        });
        RouteRunner(player).run(route);
        EXPECT_EQ(firstCut, "") << "cut by the edge of the view";
    }
}

// Pulled shut, his hood must still read as a hood over his face, not as the back of his head: his mouth
// shows through the small opening that is left, between the hood's cloth and its creases.
TEST(StageDarumasan, HisMouthShowsThroughTheShutHood) {
    /// Where his mouth is, at the first stop, as he stands facing us with the hood drawn shut.
    constexpr Rect kMouth{510, 730, 20, 10};
    /// The hood's colours, its creases and the outline.
    const std::uint32_t hood[] = {0xf2a23a, 0xf7c06a, 0xd9862a, 0xc27622, 0xa8601a, 0x4a3228};
    const auto nearHood = [&](std::uint32_t pixel) {
        return std::ranges::any_of(hood, [&](std::uint32_t colour) {
            int apart = 0;
            for (int shift : {0, 8, 16})
                apart += std::abs(int((pixel >> shift) & 0xff) - int((colour >> shift) & 0xff));
            return apart < 60;
        });
    };
    Player player;
    std::optional<double> otherShare;
    const auto look = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage() || otherShare) return;
        const MovieClip& hooded = game->stage()->clip("_hiFirstParkerTaikiMC");
        if (!hooded.shown() || hooded.currentLabel() != "STOP") return;
        const Image& screen = player.host().screenshot();
        const Rect view = player.host().display().visibleArea();
        const double pixels = screen.width() / view.width;
        const Point corner =
            (game->stage()->localToGlobal({kMouth.x, kMouth.y}) - Point{view.x, view.y}) * pixels;
        int other = 0;
        int seen = 0;
        for (double y = 0; y < kMouth.height * pixels; ++y) {
            for (double x = 0; x < kMouth.width * pixels; ++x, ++seen) {
                if (!nearHood(screen.pixel(int(corner.x + x), int(corner.y + y)))) ++other;
            }
        }
        otherShare = double(other) / seen;
    });
    RouteRunner(player).run(routeIn(R"(
stage DARUMASAN retry
tap _hiFirstHitAreaMC
tap _maHitAreaMC
expect BAD2 3
)"));
    ASSERT_TRUE(otherShare);
    EXPECT_GE(*otherShare, 0.3) << "nothing but the hood where his mouth should show";
}

}  // namespace
}  // namespace pellimo

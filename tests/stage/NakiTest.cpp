/*
 * Drives the stage in two ways: by hand, tapping one fixed point as the fridge door opens and
 * shuts, and by a generated route whose line signal serves as a clock for checking the rabbit.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/GameScene.h"
#include "game/STAGE_BASE.h"
#include "playtest/Player.h"
#include "playtest/RouteRunner.h"

namespace pellimo {
namespace {

TEST(StageNaki, ThePuddingIsTakenFromTheOpenFridgeAndNeverThroughItsDoor) {
    Player player;
    GameScene& game = player.enterStage("NAKI");
    player.waitForScene<GameScene>();
    player.waitFor("the title call to end", [&] { return game.isIdle(); });
    const auto part = [&](std::string_view name) -> DisplayObject& {
        return *Player::search(*game.stage(), name);
    };
    const auto tap = [&](Point point) {
        player.tap(point);
        player.runFrames(2);
    };
    // Measured once and used for all three taps: the first two open the door, the third takes the
    // pudding.
    const Point pudding = part("_purinMC").stageBounds().centre();

    // Shut as it starts, and shut again by the player.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(player.pointOn(part("_purinHitAreaMC")));
        tap(pudding);
        ASSERT_TRUE(part("_friezeOpenMC").visible());
        ASSERT_TRUE(part("_purinMC").visible());
        // Only round 0 shuts the door again; round 1 leaves it open for the tap after the loop.
        if (round == 0) tap(player.pointOn(part("_friezeOpenHitAreaMC")).value());
    }

    tap(pudding);
    EXPECT_FALSE(part("_purinMC").visible());
    EXPECT_TRUE(part("_friezeOpenMC").visible());
}

TEST(StageNaki, TheRabbitTakenInARetryStaysOffTheFloorThroughTheWholeClear) {
    std::string text =
        "stage NAKI retry\ntap _usagiHitAreaMC\ntap _friezeCloseHitAreaMC\ntap _purinHitAreaMC\n"
        "drop 2 _fatherFirstMC\n";
    // One frame to a line, so that every frame of the clear is looked at.
    constexpr int kFramesOfTheClear = 200;
    // The check runs when a line begins, so 200 lines of "wait 1" give 200 checks, where a single
    // "wait 200" would give one.
    for (int frame = 0; frame < kFramesOfTheClear; ++frame) text += "wait 1\n";
    text += "expect CLEAR 4\n";
    std::istringstream file(text);
    const std::vector<Route> routes = readRoutes(file, "rabbit");

    Player player;
    RouteRunner runner(player);
    int framesSeen = 0;
    const auto watch = runner.lineBegun.connect([&](const Route::Line& line) {
        const auto* game = player.scene<GameScene>();
        if (line.verb != "wait" || !game || !game->stage()) return;
        ++framesSeen;
        EXPECT_FALSE(Player::search(*game->stage(), "_usagiMC")->visible()) << "at frame " << framesSeen;
    });
    runner.run(routes.front());
    // A wait begun without a stage is not counted, so the full 200 shows that no check was
    // skipped.
    EXPECT_EQ(framesSeen, kFramesOfTheClear);
}

}  // namespace
}  // namespace pellimo

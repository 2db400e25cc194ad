/*
 * Brings the game to a standstill in several ways and checks that StuckCheck throws a PlayFailure.
 * Two kinds are told apart: awaitInput() must notice a game that takes no input, and leaveScreen()
 * one whose screen can be tapped but does not react.
 */
#include "playtest/StuckCheck.h"

#include <gtest/gtest.h>

#include "frame/Main.h"
#include "frame/SceneController.h"
#include "frame/Tutility.h"
#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "game/STAGE_BASE.h"
#include "playtest/Player.h"
#include "screens/SelectScene.h"

namespace pellimo {
namespace {

struct Jam {
    const char* what;
    void (*cause)(Player&, GameScene&);
};

// The menu is opened first, so that a popup is in front when the stage goes deaf and the check has
// to look behind it.
void jamBehindTheMenu(Player& player, GameScene& game) {
    player.tapWhenReady("menuBtn");
    player.runFrames(30);
    Tutility::toEnabled(*game.stage(), false);
}

void stopTheSelectInItsPass(Player& player, GameScene&) {
    player.main().sceneController->toScene<SelectScene>();
    // Removing the scene any earlier would miss the point: it has to be under way for its pass to
    // be cut off.
    player.waitFor("the select", [&] { return player.main().sceneController->started(); });
    player.main().sceneController->scene()->_remove();
}

void stopUnderTheCover(Player& player, GameScene&) {
    player.main().sceneController->toScene<SelectScene>();
    // At a frame rate of 0 the switch just begun gets no frames in which to finish.
    player.host().display().setFrameRate(0);
}

TEST(StuckCheck, NoticesEachWayOfTakingNoInput) {
    const Jam jams[] = {
        {"left suspended", [](Player& player, GameScene&) { player.host().deactivate(); }},
        {"an item on the finger",
         [](Player& player, GameScene& game) { game.add<ItemMC>(player.main())._start("BMP_ZOO_1"); }},
        {"a deaf stage behind a popup", jamBehindTheMenu},
        {"a pass that never ends", stopTheSelectInItsPass},
        {"a cover that never leaves", stopUnderTheCover},
    };
    for (const Jam& jam : jams) {
        Player player;
        StuckCheck check(player);
        GameScene& game = player.enterStage("ZOO", true);
        // Must succeed before the jam, so that the throw below can only come from the jam itself.
        check.awaitInput();
        jam.cause(player, game);
        EXPECT_THROW(check.awaitInput(), PlayFailure) << jam.what;
    }
}

TEST(StuckCheck, NoticesAScreenThatTakesTapsButAnswersNone) {
    Player player;
    StuckCheck check(player);
    player.enterStage("ZOO", true);
    check.leaveScreen();
    check.awaitInput();
    ASSERT_TRUE(player.scene<SelectScene>());
    // The select scene stays on display but no longer answers, though the same leaveScreen()
    // worked on the stage a moment ago.
    player.scene<SelectScene>()->_remove();
    EXPECT_THROW(check.leaveScreen(), PlayFailure);
}

}  // namespace
}  // namespace pellimo

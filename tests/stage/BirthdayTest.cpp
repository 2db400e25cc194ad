/*
 * Plays the BIRTHDAY stage to its BAD ending through the start button, once after an item is found
 * in the same frame as a press and once watching the camera's print.
 */
#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "playtest/Player.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

TEST(StageBirthday, TheStartButtonGivesWayToAnItemFoundInTheSameFrame) {
    Player player;
    GameScene& game = player.enterStage("BIRTHDAY", true);
    player.waitForScene<GameScene>();
    Display& display = player.host().display();
    // Raw presses and releases, with no frame run in the loop, so the stage meets both touches
    // together.
    for (const char* name : {"_karaageHitAreaMC", "startBtn"}) {
        const Point point = player.pointOn(*Player::search(game, name)).value();
        display.press(point);
        display.release(point);
    }
    player.runFrames(100);
    player.tapWhenReady("okBtn");

    // The button must still be there for this second press.
    player.tapWhenReady("startBtn");
    player.waitFor("the ending", [&] { return game.endTag() == EndTag::BAD; });
}

TEST(StageBirthday, ThePrintFromTheCameraIsThePictureTakenAtTheClickAndTheMotherStaysInTheRoom) {
    Player player;
    GameScene& game = player.enterStage("BIRTHDAY", true);
    player.waitForScene<GameScene>();
    auto& stage = dynamic_cast<ComicStage&>(*game.stage());
    MovieClip& photo = stage.clip("_matherCameraMC._print._photo");
    ASSERT_TRUE(photo.clip("_missing").visible());

    player.tapWhenReady("startBtn");
    player.waitFor("the ending", [&] { return game.endTag() == EndTag::BAD; });
    EXPECT_FALSE(photo.clip("_missing").visible());
    // The clip _missing is hidden, not removed, so it still counts, and the picture is the last
    // child.
    ASSERT_EQ(photo.children().size(), 2u);
    EXPECT_EQ(photo.children().back()->width(), 640);
    EXPECT_TRUE(stage.clip("_matherCameraMC").visible());
}

}  // namespace
}  // namespace pellimo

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
    for (const char* name : {"_karaageHitAreaMC", "startBtn"}) {
        const Point point = player.pointOn(*Player::search(game, name)).value();
        display.press(point);
        display.release(point);
    }
    player.runFrames(100);
    player.tapWhenReady("okBtn");

    player.tapWhenReady("startBtn");
    player.waitFor("the ending", [&] { return game.endTag() == EndTag::BAD; });
}

}  // namespace
}  // namespace pellimo

#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "playtest/Player.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

TEST(StageKondate, TheStartButtonPressedWithThePotatoTapWaitsUntilTheFatherHasPutThePotatoBack) {
    Player player;
    GameScene& game = player.enterStage("KONDATE");
    player.waitForScene<GameScene>();
    const auto& stage = dynamic_cast<const ComicStage&>(*game.stage());
    player.waitFor("the title call to end", [&] { return game.isIdle() && stage.isIdle(); });
    const auto part = [&](std::string_view name) -> DisplayObject& {
        return *Player::search(*game.stage(), name);
    };
    const MovieClip& pickUp = *part("_fatherHirouMC").asClip();
    const DisplayObject& startBtn = part("startBtn");

    // Two fingers, one on the potato and one on the button, within one frame.
    Display& display = player.host().display();
    for (const char* name : {"_jagaHitAreaMC", "startBtn"}) {
        const Point point = player.pointOn(part(name)).value();
        display.press(point);
        display.release(point);
    }
    player.waitFor("the father to go after the potato", [&] { return pickUp.visible(); });
    player.waitFor("the father to be back", [&] { return stage.isIdle(); });
    EXPECT_FALSE(pickUp.visible());
    EXPECT_TRUE(part("_fatherFirstMC").visible());
    EXPECT_EQ(part("_jagaMC").asClip()->currentFrame(), 1);
    EXPECT_TRUE(startBtn.visible());
    EXPECT_EQ(game.endTag(), EndTag::None);

    player.tapWhenReady("startBtn");
    player.waitFor("the ending", [&] { return game.endTag() == EndTag::BAD2; });
}

}  // namespace
}  // namespace pellimo

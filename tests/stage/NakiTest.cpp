#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "game/STAGE_BASE.h"
#include "playtest/Player.h"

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
    const Point pudding = part("_purinMC").stageBounds().centre();

    // Shut as it starts, and shut again by the player.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(player.pointOn(part("_purinHitAreaMC")));
        tap(pudding);
        ASSERT_TRUE(part("_friezeOpenMC").visible());
        ASSERT_TRUE(part("_purinMC").visible());
        if (round == 0) tap(player.pointOn(part("_friezeOpenHitAreaMC")).value());
    }

    tap(pudding);
    EXPECT_FALSE(part("_purinMC").visible());
    EXPECT_TRUE(part("_friezeOpenMC").visible());
}

}  // namespace
}  // namespace pellimo

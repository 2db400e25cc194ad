/*
 * Plays the stage through a tap on the cat and compares where its hit area answers before and
 * after the crow flees.
 */
#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "playtest/Player.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

TEST(StageKarasu, OnceTheCrowHasFledTheCatIsTappedWhereItSleepsAndNoLongerInTheEmptyBush) {
    Player player;
    GameScene& game = player.enterStage("KARASU");
    player.waitForScene<GameScene>();
    const auto& stage = dynamic_cast<const ComicStage&>(*game.stage());
    player.waitFor("the boy to come in", [&] { return game.isIdle() && stage.isIdle(); });
    const auto part = [&](std::string_view name) -> DisplayObject& {
        return *Player::search(*game.stage(), name);
    };
    DisplayObject& catHitArea = part("_nekoHitAreaMC");
    // Kept as a point from before the tap, so the last check probes the same spot once the cat has
    // moved.
    const Point bush = part("_nekoFirstMC").stageBounds().centre();
    ASSERT_TRUE(player.landsOn(bush, catHitArea));

    player.tap(player.pointOn(catHitArea).value());
    player.runFrames(2);
    // Without this, the wait below could end at once on a stage still idle, before anything had
    // fled.
    ASSERT_FALSE(stage.isIdle());
    player.waitFor("the crow to flee", [&] { return stage.isIdle(); });

    EXPECT_TRUE(player.landsOn(part("_nekoSleepMC").stageBounds().centre(), catHitArea));
    EXPECT_FALSE(player.landsOn(bush, catHitArea));
}

}  // namespace
}  // namespace pellimo

#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

// In the warm room the family do not stand smiling while their snowman melts away: they are dismayed while
// its last lump is still spreading into slush.
TEST(StageYukidaruma, TheFamilyIsDismayedWhileTheSnowmanIsStillMelting) {
    Player player;
    bool dismayedFirst = false;
    bool dismayed = false;
    const auto watch = player.afterFrame.connect([&] {
        const GameScene* game = player.scene<GameScene>();
        const auto* stage = game ? dynamic_cast<const ComicStage*>(game->stage()) : nullptr;
        if (!stage || dismayed) return;
        const auto& slush =
            dynamic_cast<const MovieClip&>(*Player::search(*stage, "_darumaBadTokeru4BodyMC"));
        if (!Player::search(*stage, "_maBadMC")->shown()) return;
        dismayed = true;
        dismayedFirst = slush.shown() && !slush.onLastFrame();
    });
    RouteRunner(player).run(routeIn("stage YUKIDARUMA\ntap _migiHitAreaMC\nexpect BAD2 1\n"));
    EXPECT_TRUE(dismayed);
    EXPECT_TRUE(dismayedFirst) << "the family was dismayed only once the slush had spread";
}

}  // namespace
}  // namespace pellimo

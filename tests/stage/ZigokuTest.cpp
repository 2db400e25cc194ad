#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

// The steam is the only sign that the fitted valve warms the water, so it must be in sight whenever it stands
// anywhere but on its empty first frame: waiting for the water on "YUGE_IN", rising, risen, or fading.
TEST(StageZigoku, TheSteamIsInSightWheneverItRisesFadesOrWaitsForTheWater) {
    Player player;
    const MovieClip* steam = nullptr;
    int framesWaiting = 0;
    int framesRisen = 0;
    std::vector<int> hiddenOn;
    auto watch = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        if (!steam) steam = &game->stage()->clip("_yugeMC");
        if (steam->currentFrame() == 1) return;
        if (!steam->visible()) hiddenOn.push_back(steam->currentFrame());
        if (steam->currentLabel() == "YUGE_IN" && !steam->isPlaying()) ++framesWaiting;
        if (steam->currentFrame() == 24) ++framesRisen;
    });

    RouteRunner(player).run(routeIn(R"(
stage ZIGOKU retry
tap _tobiraAkeruHitAreaMC
tap _leverHitAreaMC
tap _haisuikoHitAreaMC
tap _haisuikoHitAreaMC
drop 1 _barubuHitAreaMC
wait 40
tap _leverHitAreaMC
until _yugeMC frame 24
tap _leverHitAreaMC
until _yugeMC frame 48
tap _leverHitAreaMC
until _yugeMC frame 24
start
expect CLEAR 4
)"));
    EXPECT_GT(framesWaiting, 20);
    EXPECT_GT(framesRisen, 0);
    EXPECT_TRUE(hiddenOn.empty()) << "hidden on frame " << hiddenOn.front() << " of the steam";
}

}  // namespace
}  // namespace pellimo

#include <gtest/gtest.h>

#include <set>

#include "game/GameScene.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

constexpr int kGrandpaSteppingAside = 5;
constexpr int kPigeonFlying = 6;
constexpr int kBoyBlowing = 8;

int shown(const ComicStage& stage, std::initializer_list<const char*> names) {
    int count = 0;
    for (const char* name : names) count += stage.clip(name).visible();
    return count;
}

// A second finger can press the start button in the very frame in which the tissue is let go on the boy, the
// pigeon is tapped or grandpa is tapped. Taken there, the photo would begin with the boy both blowing his
// nose and spoiling it, or with two grandpas. The press is refused, the button stays, and each person is on
// show once in every frame up to the end.
TEST(StageKazoku, AStartPressInTheFrameOfADropOrATapIsRefused) {
    Player player;
    std::set<int> refusedIn;
    std::vector<std::string> doubled;
    auto press = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        auto& stage = dynamic_cast<ComicStage&>(*game->stage());
        if (shown(stage, {"_hiFirstMC", "_hiClearMC", "_hiBadMC"}) > 1) doubled.push_back("the boy");
        if (shown(stage, {"_gchanFirstMC", "_gchanClearMC", "_gchanTapMC", "_gchanBadMC"}) > 1)
            doubled.push_back("grandpa");
        const int step = stage.step();
        if (step != kGrandpaSteppingAside && step != kPigeonFlying && step != kBoyBlowing) return;
        if (!refusedIn.insert(step).second) return;
        EXPECT_FALSE(stage.goToStartGame()) << "in step " << step;
        EXPECT_TRUE(stage.clip("startBtn").visible());
    });

    RouteRunner(player).run(routeIn(R"(
stage KAZOKU
tap _mushiHitAreaMC
tap _usagiHitAreaMC
drop 1 _maHitAreaMC
tap _gchanHitAreaMC
until _gchanTapMC label tissue
tap! _tissueHitAreaMC
drop 2 _hiHitAreaMC
tap _hatoHitAreaMC
tap _gchanKaoHitAreaMC
start
expect CLEAR 6
)"));
    EXPECT_EQ(refusedIn, (std::set{kGrandpaSteppingAside, kPigeonFlying, kBoyBlowing}));
    EXPECT_TRUE(doubled.empty()) << "two of " << doubled.front();
}

}  // namespace
}  // namespace pellimo

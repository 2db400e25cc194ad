#include <gtest/gtest.h>

#include <map>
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

// The photo is taken only while everyone waits for it. Whenever one of them is busy (grandpa stepping aside,
// the pigeon flying off, the boy blowing his nose) a press of the start button is refused and the button
// stays; taken there, the photo would begin with the boy both blowing his nose and spoiling it, or with two
// grandpas. Each person is on show once in every frame up to the end.
TEST(StageKazoku, TheStartIsTakenOnlyWhileNobodyIsBusy) {
    Player player;
    std::set<int> refusedIn;
    std::map<int, int> framesIn;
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
        // Pressed a frame after the step began, the press meets a busy stage, not a fresh one.
        if (++framesIn[step] != 2 || !refusedIn.insert(step).second) return;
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

// The start button works from the first frame, while the stage's title still covers the family. The photo
// then waits for the title to go: nobody spoils it and the countdown does not begin where it cannot be seen.
TEST(StageKazoku, AStartPressedUnderTheTitleWaitsForTheFamilyToBeSeen) {
    Player player;
    bool countedDown = false;
    std::vector<std::string> early;
    auto watch = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        auto& stage = dynamic_cast<ComicStage&>(*game->stage());
        const bool counting = stage.clip("_countdownMC").visible();
        countedDown = countedDown || counting;
        if (stage.titleCallEnd || !early.empty()) return;
        for (const char* name : {"_countdownMC", "_hiBadMC", "_gchanBadMC", "_photoMC"}) {
            if (stage.clip(name).visible()) early.push_back(name);
        }
    });
    RouteRunner(player).run(routeIn("stage KAZOKU\nstart!\nexpect BAD\n"));
    EXPECT_TRUE(countedDown);
    EXPECT_TRUE(early.empty()) << early.front() << " under the title";
}

}  // namespace
}  // namespace pellimo

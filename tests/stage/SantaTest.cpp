#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "playtest/Player.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

// Out of the fitting room, Santa steps down, turns to his sack and gives the present: three moments of one
// man, each drawn over the booth. However the clear is reached, only one of them is ever in sight, so no
// second hat or pair of hands shows behind him as he reaches into his sack.
TEST(StageSanta, OneSantaAtATimeOutOfTheFittingRoom) {
    const char* const kMoments[] = {"_sichakuSantaMC", "_santaClear1MC", "_santaClear2MC"};
    int clears = 0;
    for (const Route& route : routesOf("SANTA")) {
        if (route.title().find("CLEAR") == std::string::npos) continue;
        SCOPED_TRACE("the route at line " + std::to_string(route.lines.front().number));
        ++clears;
        Player player;
        int framesWithSanta = 0;
        std::string twice;
        const auto watch = player.afterFrame.connect([&] {
            const GameScene* game = player.scene<GameScene>();
            if (!game || !game->stage()) return;
            std::vector<std::string> shown;
            for (const char* moment : kMoments)
                if (game->stage()->clip(moment).visible()) shown.push_back(moment);
            if (!shown.empty()) ++framesWithSanta;
            if (shown.size() > 1 && twice.empty()) twice = shown[0] + " with " + shown[1];
        });
        RouteRunner(player).run(route);
        EXPECT_GT(framesWithSanta, 0);
        EXPECT_EQ(twice, "");
    }
    EXPECT_GT(clears, 0);
}

// The fitting room stands under the shop's awning, and a child taps it anywhere: on the striped awning over
// it, on its top bar, on its corners. Each of these lands on the fitting room, and a tap on the awning over
// it opens the curtain on Santa.
TEST(StageSanta, TheFittingRoomTakesATapAnywhereOnTheBoothAsDrawn) {
    constexpr int kSantaCaught = 10;
    const struct {
        const char* where;
        Point at;
    } onTheBooth[] = {
        {"the awning over it", {1745, 350}},     {"the awning's left end over it", {1642, 360}},
        {"its top bar, right end", {1848, 410}}, {"its left foot", {1642, 738}},
        {"its right foot", {1848, 738}},
    };
    Player player;
    RouteRunner runner(player);
    bool tapped = false;
    auto onTheTile = runner.lineBegun.connect([&](const Route::Line& line) {
        if (line.verb != "wait") return;
        auto& stage = dynamic_cast<ComicStage&>(*player.scene<GameScene>()->stage());
        const DisplayObject& room = stage.clip("_sichakuHitAreaMC");
        ASSERT_TRUE(stage.clip("_sichakuInSantaMC").visible());
        for (const auto& each : onTheBooth)
            EXPECT_TRUE(player.landsOn(stage.localToGlobal(each.at), room)) << each.where;
        player.tap(stage.localToGlobal(onTheBooth[0].at));
        player.runFrames(2);
        EXPECT_EQ(stage.step(), kSantaCaught);
        tapped = true;
    });
    runner.run(routeIn(R"(
stage SANTA
tap _kanbanHitAreaMC
until step 1
move right
wait 1
expect CLEAR 6
)"));
    EXPECT_TRUE(tapped);
}

}  // namespace
}  // namespace pellimo

#include <gtest/gtest.h>

#include "game/GameScene.h"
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

}  // namespace
}  // namespace pellimo

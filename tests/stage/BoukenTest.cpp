#include <gtest/gtest.h>

#include <fstream>

#include "frame/Main.h"
#include "game/GameScene.h"
#include "host/common/DiskFiles.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

// The boulder shakes the chamber in a cycle of five frames, and it leaves the chamber on whichever step of
// the cycle the clip's timing gives. Every time the boy waits for the player, before the shake and after
// the escape from it, the stage must stand where it began: a stage left a few units off would put every
// hit area and every snapshot off with it.
TEST(StageBouken, WheneverTheBoyWaitsTheChamberStandsAtRest) {
    std::ifstream file(programFolder() / "routes" / "bouken.route");
    const std::vector<Route> routes = readRoutes(file, "bouken");
    ASSERT_FALSE(routes.empty());
    int waitsAfterShaking = 0;
    for (const Route& route : routes) {
        SCOPED_TRACE("the route at line " + std::to_string(route.lines.front().number));
        Player player;
        bool shaken = false;
        std::string wrong;
        const auto watch = player.afterFrame.connect([&] {
            const GameScene* game = player.scene<GameScene>();
            const STAGE_BASE* stage = game ? game->stage() : nullptr;
            if (!stage) return;
            const bool atRest = stage->position() == Point{0, 0};
            shaken = shaken || !atRest;
            if (!game->isIdle() || stage->step() != STAGE_BASE::STEP_TAIKI) return;
            waitsAfterShaking += shaken;
            if (wrong.empty() && !atRest)
                wrong = "the stage stands at (" + std::to_string(stage->x()) + ", " +
                        std::to_string(stage->y()) + ")";
        });
        RouteRunner(player).run(route);
        EXPECT_EQ(wrong, "");
    }
    // Some routes escape the boulder and play on.
    EXPECT_GT(waitsAfterShaking, 0);
}

}  // namespace
}  // namespace pellimo

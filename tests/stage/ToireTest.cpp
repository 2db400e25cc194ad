#include <gtest/gtest.h>

#include "frame/Main.h"
#include "game/GameScene.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"
#include "support/InsideTheView.h"

namespace pellimo {
namespace {

// The view slides on frame labels: twice in the intro, from the toilet back to the boy's room, and once on
// each walk on to the next tile. The stage's routes press a button as such a slide is asked for, and open the
// menu or the camera on its label. Neither may lose the slide or make it twice, and the go-forward button,
// which stands on the boy's tile, would then be out of sight: so whenever the boy waits for the player, the
// view shows his tile. None of the routes moves the view itself.
TEST(StageToire, WheneverTheBoyWaitsTheViewShowsHisTile) {
    const std::vector<Route> routes = routesOf("TOIRE");
    ASSERT_FALSE(routes.empty());
    for (const Route& route : routes) {
        SCOPED_TRACE("the route at line " + std::to_string(route.lines.front().number));
        Player player;
        int waits = 0;
        std::string wrong;
        const auto watch = player.afterFrame.connect([&] {
            const GameScene* game = player.scene<GameScene>();
            const STAGE_BASE* stage = game ? game->stage() : nullptr;
            if (!stage || !game->isIdle() || stage->step() != STAGE_BASE::STEP_TAIKI) return;
            ++waits;
            const double boysTile = (1 - stage->shinkoStep) * double(Main::stageWidth);
            if (wrong.empty() && stage->x() != boysTile)
                wrong = "the view is at " + std::to_string(stage->x()) + " while the boy is on tile " +
                        std::to_string(stage->shinkoStep);
        });
        RouteRunner(player).run(route);
        EXPECT_GT(waits, 0);
        EXPECT_EQ(wrong, "");
    }
}

// Every ending of the night's walk is a short fright or a short triumph: the mother ending, the longest, has
// the boy in and out of the toilet and up against his groping mother well inside six seconds of the last
// press.
TEST(StageToire, EveryEndingIsOverWithinSixSeconds) {
    for (const Route& route : routesOf("TOIRE")) {
        SCOPED_TRACE("the route at line " + std::to_string(route.lines.front().number));
        Player player;
        RouteRunner runner(player);
        runner.run(route);
        EXPECT_GT(runner.endingSeconds(), 0);
        EXPECT_LE(runner.endingSeconds(), 6.0);
    }
}

// The frights are held in the last pictures of their endings, so those who start at them, the boy with his
// shriek and mother with her arms flung up, stand whole inside the view on every frame of every route.
TEST(StageToire, TheFrightenedStayWholeInsideTheView) {
    const char* const kFrightened[] = {"_hiFirstBadBikkuriMC", "_hiLastBadBikkuriMC",
                                       "_hiLastBadMotherBikkuriMC", "_motherBikkuriMC",
                                       "_motherMeganeBikkuriMC"};
    const InsideTheView seen = watchInsideTheView("TOIRE", kFrightened);
    EXPECT_EQ(seen.firstCut, "");
    EXPECT_GT(seen.framesSeen, 0);
}

}  // namespace
}  // namespace pellimo

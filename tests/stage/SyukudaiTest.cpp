#include <gtest/gtest.h>

#include <sstream>

#include "game/GameScene.h"
#include "playtest/Player.h"
#include "playtest/RouteRunner.h"

namespace pellimo {
namespace {

constexpr int kCardThree = 2;

// The 3 in the header falls for a second before it is handed over. Pressed in the idle step it comes into
// the bar even if the boy is busy when it lands; pressed just before an ending, it lands while the ending
// plays, and must not bring the bar and its popup back over it.
TEST(StageSyukudai, TheThreeComesIntoTheBarUnlessAnEndingHasBegunWhileItFell) {
    struct Case {
        const char* name;
        const char* drop;
        bool handedOver;
    };
    const Case cases[] = {
        {"dropped at once", "drop! 11 _hiHitAreaMC\n", false},
        {"dropped once it has landed", "wait 40\ndrop 11 _hiHitAreaMC\n", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::istringstream text(std::string("stage SYUKUDAI\n"
                                            "tap _tvHidariShimeHitAreaMC\n"
                                            "tap _dentakuHitAreaMC\n"
                                            "move left\n"
                                            "extra\n") +
                                each.drop + "expect BAD 1\n");
        const std::vector<Route> routes = readRoutes(text, "syukudai");
        ASSERT_EQ(routes.size(), 1u);
        Player player;
        bool inTheBar = false;
        const auto watch = player.afterFrame.connect([&] {
            const GameScene* game = player.scene<GameScene>();
            if (game && game->slotOf(kCardThree)) inTheBar = true;
        });
        RouteRunner(player).run(routes.front());
        EXPECT_EQ(inTheBar, each.handedOver);
    }
}

}  // namespace
}  // namespace pellimo

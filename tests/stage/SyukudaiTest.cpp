#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "game/GameScene.h"
#include "platform/puppet/Puppet.h"
#include "playtest/Player.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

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

// While the boy writes his answer, nothing but the pencil's work may cross his head: a trail or a mark drawn
// over it reads as a stray line on his face.
TEST(StageSyukudai, NothingCrossesTheBoysHeadWhileHeWrites) {
    /// From the top of his hair down past his chin.
    constexpr double kHeadHeight = 130;
    Player player;
    int framesSeen = 0;
    int firstCrossed = 0;
    const auto look = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        const MovieClip& writing = game->stage()->clip("_hiKakidashiMC");
        if (!writing.shown()) return;
        Rect head;
        for (const auto& child : writing.children()) {
            if (dynamic_cast<const Puppet*>(child.get())) head = child->stageBounds();
        }
        ASSERT_FALSE(head.empty());
        head.height = kHeadHeight;
        ++framesSeen;
        for (const auto& child : writing.children()) {
            if (!child->shown() || dynamic_cast<const Puppet*>(child.get()) || child->name() == "_mama")
                continue;
            if (child->stageBounds().intersects(head) && !firstCrossed) firstCrossed = writing.currentFrame();
        }
    });
    RouteRunner(player).run(routeIn(R"(
stage SYUKUDAI retry
extra
tap _reiShitaShimeHitAreaMC
tap _ichigoHitAreaMC
drop 10 _maHitAreaMC
tap _ichiHitAreaMC
drop 1 _hukidashiMC
expect BAD 4
)"));
    EXPECT_GT(framesSeen, 0);
    EXPECT_EQ(firstCrossed, 0) << "something is drawn over his head on that frame of his writing";
}

// The console lies under the cushion. The first tap must show that the cushion moves: it lifts and comes to
// rest off one end of the console, so that a player sees there is something under it to tap for again.
TEST(StageSyukudai, TheFirstTapOnTheCushionUncoversPartOfTheConsole) {
    Player player;
    std::optional<double> coveredShare;
    const auto look = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage() || coveredShare) return;
        const MovieClip& cushion = game->stage()->clip("_cushionMC");
        if (cushion.currentLabel() != "nikaime") return;
        const Rect console = cushion.clip("_game").stageBounds();
        coveredShare = console.intersected(cushion.clip("_cushion").stageBounds()).width / console.width;
    });
    RouteRunner(player).run(routeIn(R"(
stage SYUKUDAI retry
tap _cushionHitAreaMC
until _cushionMC label nikaime
tap _cushionHitAreaMC
until _cushionMC last
tap _gameHitAreaMC
drop 8 _hiHitAreaMC
expect BAD 2
)"));
    ASSERT_TRUE(coveredShare);
    EXPECT_LE(*coveredShare, 2.0 / 3) << "the console is still under the cushion";
}

}  // namespace
}  // namespace pellimo

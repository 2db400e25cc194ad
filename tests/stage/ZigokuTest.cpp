#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/GameScene.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"
#include "support/Painted.h"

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

// Each of the three bad endings ends on its own picture at the poolside, and the one sent back is soaked in
// sight, under the pool's own shower, never off the edge of the view.
TEST(StageZigoku, EachBadEndingSoaksTheBoyInSightAndEndsOnItsOwnPicture) {
    struct Case {
        const char* route;
        const char* way;
        bool sentBack;
    };
    const Case cases[] = {
        {"stage ZIGOKU retry\nstart\nexpect BAD 2\n", "_nureru", false},
        {"stage ZIGOKU retry\ntap _kasaHitAreaMC\ndrop 2 _hiHitAreaMC\nstart\nexpect BAD 1\n", "_kasa", true},
        {"stage ZIGOKU retry\ntap _tobiraAkeruHitAreaMC\ntap _leverHitAreaMC\nwait 30\nstart\nexpect BAD 3\n",
         "_nurezu", true},
    };
    const char* const ways[] = {"_nureru", "_kasa", "_nurezu"};
    for (const Case& test : cases) {
        Player player;
        std::vector<std::string> shownAtTheEnd;
        double leftmost = 640;
        auto watch = player.afterFrame.connect([&] {
            auto* game = player.scene<GameScene>();
            if (!game || !game->stage()) return;
            MovieClip& back = game->stage()->clip("_hiBadBackMC");
            MovieClip& shivers = game->stage()->clip("_hiBadBuruMC");
            if (back.visible()) leftmost = std::min(leftmost, back.stageBounds().x);
            if (shivers.visible() && test.sentBack)
                leftmost = std::min(leftmost, shivers.clip(test.way).stageBounds().x);
            if (game->endTag() == EndTag::None || !shownAtTheEnd.empty()) return;
            for (const char* way : ways) {
                if (shivers.visible() && shivers.clip(way).visible()) shownAtTheEnd.push_back(way);
            }
        });
        RouteRunner(player).run(routeIn(test.route));
        EXPECT_EQ(shownAtTheEnd, std::vector<std::string>{test.way}) << test.route;
        if (test.sentBack) {
            EXPECT_GE(leftmost, 0) << test.route;
        }
    }
}

// Peeled off, the poster must not hang on as a blank sheet: it is seen falling away out of the view, and only
// then taken off the stage, so that the notice it covered is left in plain sight and nothing vanishes.
TEST(StageZigoku, ThePeeledPosterFallsAwayOutOfSightAndLeavesTheNoticeBehindItClear) {
    Player player;
    const MovieClip* poster = nullptr;
    Rect lastSeen;
    int framesShown = 0;
    auto watch = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        poster = &game->stage()->clip("_posterMC");
        if (!poster->visible() || poster->currentFrame() == 1) return;
        lastSeen = poster->stageBounds();
        ++framesShown;
    });
    RouteRunner(player).run(routeIn(R"(
stage ZIGOKU retry
tap _posterHitAreaMC
wait 48
start
expect BAD 2
)"));
    ASSERT_GT(framesShown, 0);
    EXPECT_FALSE(poster->visible());
    EXPECT_FALSE(lastSeen.intersects(player.host().display().visibleArea()))
        << "last seen at " << lastSeen.x << ", " << lastSeen.y << " before it was taken away";
}

// Under the umbrella the boy strolls through the running shower, and what he says as he goes must leave the
// umbrella, which is the whole of the joke, in plain sight.
TEST(StageZigoku, WhatTheBoySaysUnderTheUmbrellaLeavesItInSight) {
    Player player;
    int framesSpoken = 0;
    std::string covered;
    auto watch = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage() || !covered.empty()) return;
        const MovieClip& walk = game->stage()->clip("_hiKasaGoMC");
        if (!walk.shown()) return;
        const Rect boy = paintedBounds(*walk.children().front());
        for (const auto& child : walk.children()) {
            if (!showsText(*child)) continue;
            ++framesSpoken;
            if (paintedBounds(*child).intersects(boy))
                covered = "on frame " + std::to_string(walk.currentFrame());
        }
    });
    RouteRunner(player).run(routeIn(R"(
stage ZIGOKU retry
tap _kasaHitAreaMC
drop 2 _hiHitAreaMC
start
expect BAD 1
)"));
    EXPECT_GT(framesSpoken, 0);
    EXPECT_EQ(covered, "");
}

}  // namespace
}  // namespace pellimo

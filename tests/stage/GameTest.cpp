#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "game/GameScene.h"
#include "host/common/DiskFiles.h"
#include "platform/display/DrawList.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"
#include "support/Painted.h"
#include "support/ScratchArt.h"

namespace pellimo {
namespace {

// The start button is greyed and deaf while the console is empty or unplugged, but a press can still come in
// the very frame of the tap that empties or unplugs it. It must be refused before anything else, with the
// bar, the arrows and the button left as they are, so that the play goes on to an ending. Each "until step 1"
// below marks a moment at which such a press comes.
TEST(StageGame, AStartThatFindsTheConsoleEmptyOrUnpluggedIsRefusedAndThePlayGoesOn) {
    Player player;
    RouteRunner runner(player);
    int pressesRefused = 0;
    auto pressStart = runner.lineBegun.connect([&](const Route::Line& line) {
        if (line.verb != "until" || line.arguments.front() != "step") return;
        STAGE_BASE& stage = *player.scene<GameScene>()->stage();
        EXPECT_FALSE(stage.goToStartGame()) << "line " << line.number;
        EXPECT_EQ(stage.step(), STAGE_BASE::STEP_TAIKI);
        EXPECT_EQ(stage.footerCheckFlg, FooterRequest::None);
        EXPECT_EQ(stage.moveBtnCheckFlg, MoveButtonRequest::None);
        EXPECT_TRUE(stage.clip("startBtn").visible());
        ++pressesRefused;
    });

    runner.run(routeIn(R"(
stage GAME retry
tap _tobiraHitAreaMC
tap _tobiraHitAreaMC
drop 2 _hiHitAreaMC
tap _codeHitAreaMC
until startBtn visible
tap _gameHitAreaMC
tap _gameDiscHitAreaMC
until step 1
drop 3 _gameHitAreaMC
tap _codeHitAreaMC
until step 1
tap _codeHitAreaMC
start
expect BAD 1
)"));
    EXPECT_EQ(pressesRefused, 2);
}

// In the zombie game the sister is no statue: from the moment her father comes in she plays her own moment,
// looks up, starts when her brother does and laughs at him once he has fainted, and is on its last picture
// when the play ends.
TEST(StageGame, TheSisterReactsWhenTheFatherComesInAndHerBrotherFaints) {
    Player player;
    int framesBeforeTheFather = 0;
    int firstFrameWithTheFather = 0;
    bool onHerLastPictureAtTheEnd = false;
    auto watch = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        const MovieClip& sister = game->stage()->clip("_maFirstMC");
        const MovieClip& father = game->stage()->clip("_fatherBadMC");
        if (!father.visible()) {
            if (sister.currentFrame() != 1) ++framesBeforeTheFather;
        } else if (firstFrameWithTheFather == 0) {
            firstFrameWithTheFather = sister.currentFrame();
        }
        if (game->endTag() != EndTag::None && !onHerLastPictureAtTheEnd)
            onHerLastPictureAtTheEnd = sister.visible() && sister.onLastFrame() && sister.totalFrames() > 1;
    });
    RouteRunner(player).run(routeIn(R"(
stage GAME retry
tap _codeHitAreaMC
tap _tobiraHitAreaMC
tap _tobiraHitAreaMC
drop 2 _hiHitAreaMC
until startBtn visible
start
expect BAD 1
)"));
    EXPECT_EQ(framesBeforeTheFather, 0);
    EXPECT_GT(firstFrameWithTheFather, 1);
    EXPECT_TRUE(onHerLastPictureAtTheEnd);
}

// A disc let go over the shut console is not taken: it goes back to the bar under the puzzled mark, and the
// console keeps the disc it had. Each "wait" below comes right after such a drop.
TEST(StageGame, ADiscOfferedToTheShutConsoleGoesBackUnderThePuzzledMark) {
    Player player;
    RouteRunner runner(player);
    const int offered[] = {1, 4};
    int drops = 0;
    auto check = runner.lineBegun.connect([&](const Route::Line& line) {
        if (line.verb != "wait") return;
        GameScene& game = *player.scene<GameScene>();
        SCOPED_TRACE(testing::Message() << "line " << line.number);
        EXPECT_TRUE(game.clip("missMC").visible());
        EXPECT_NE(game.slotOf(offered[drops++]), nullptr);
        EXPECT_TRUE(game.stage()->clip("_gameBaseMC").visible());
    });

    runner.run(routeIn(R"(
stage GAME retry
tap _donutHitAreaMC
drop 1 _gameHitAreaMC
wait 1
tap _usagiHitAreaMC
until _usagiMC label step1_end
tap _usagiHitAreaMC
until _usagiMC label step3
tap _usagiHitAreaMC
drop 4 _gameHitAreaMC
wait 1
tap _gameHitAreaMC
until _gameOpenMC._in._zombie visible
drop 4 _gameHitAreaMC
tap _tobiraHitAreaMC
tap _tobiraHitAreaMC
drop 2 _hiHitAreaMC
tap _codeHitAreaMC
until startBtn visible
start
expect CLEAR 3
)"));
    EXPECT_EQ(drops, 2);
}

// With her idea the sister takes up her pot and her shaker and puts down her ladle, walks round behind her
// brother and seasons him. Nothing that she holds or puts down jumps from one place to another: from one
// frame to the next, no piece of the picture moves further than a hand can in a frame.
TEST(StageGame, WhatTheSisterTakesUpAndPutsDownComesAndGoesByHand) {
    constexpr double kFurthestInAFrame = 60;
    Player player;
    std::map<const Graphic*, Point> before;
    int lastFrame = 0;
    int framesSeen = 0;
    std::string jumped;
    auto watch = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        const MovieClip& sister = game->stage()->clip("_maBadCookMC");
        if (!sister.shown() || sister.currentFrame() == lastFrame) return;
        lastFrame = sister.currentFrame();
        ++framesSeen;
        DrawList list;
        sister.draw(list, sister.parent()->stageMatrix());
        // A drawing that is painted once on both frames is the same piece.
        std::map<const Graphic*, int> times;
        std::map<const Graphic*, Point> now;
        for (const DrawList::Item& item : list.items()) {
            if (!item.graphic) continue;
            ++times[item.graphic.get()];
            now[item.graphic.get()] = item.matrix.apply(item.graphic->bounds()).centre();
        }
        for (const auto& [graphic, at] : now) {
            const auto was = before.find(graphic);
            if (times[graphic] != 1 || was == before.end() || !jumped.empty()) continue;
            const double moved = std::hypot(at.x - was->second.x, at.y - was->second.y);
            if (moved > kFurthestInAFrame)
                jumped = "on frame " + std::to_string(lastFrame) + " by " + std::to_string(moved);
        }
        before.clear();
        for (const auto& [graphic, at] : now)
            if (times[graphic] == 1) before[graphic] = at;
    });
    RouteRunner(player).run(routeIn(R"(
stage GAME retry
tap _donutHitAreaMC
tap _gameHitAreaMC
drop 1 _gameHitAreaMC
tap _tobiraHitAreaMC
tap _tobiraHitAreaMC
drop 2 _hiHitAreaMC
tap _codeHitAreaMC
until startBtn visible
start
expect BAD 2
)"));
    EXPECT_GT(framesSeen, 60);
    EXPECT_EQ(jumped, "");
}
// A game disc is round. Its label, hills and all, keeps inside the silver rim, so that the bar and the item
// popup show a clean disc rather than colours that spill over its edge.
TEST(StageGame, EachGameDiscKeepsInsideItsRim) {
    // The rim: its outline round 60 units, in whole units.
    constexpr double kRim = 63;
    for (const std::string disc : {"disc-cook", "disc-zombie", "disc-bouken"}) {
        SCOPED_TRACE(disc);
        ScratchArt art("Disc: {children: [{draw: game/" + disc + "}]}", programFolder() / "art/stages/game");
        const MovieClip clip{art.library, "Disc"};
        const Rect painted = paintedBounds(clip);
        EXPECT_GE(painted.x, -kRim);
        EXPECT_GE(painted.y, -kRim);
        EXPECT_LE(painted.right(), kRim);
        EXPECT_LE(painted.bottom(), kRim);
    }
}

}  // namespace
}  // namespace pellimo

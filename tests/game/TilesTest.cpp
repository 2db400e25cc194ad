/*
 * Checks how the game scene moves a stage wider than the screen, 640 units to a tile. Moves are
 * started by the arrow buttons or by a request the stage leaves in a field, which the scene picks
 * up on a later frame. The tests watch the stage's x, tileNowNo and the arrows, and count the
 * probe's taps to see whether input reached the stage.
 */
#include "game/PlayFixture.h"
#include "pop/ItemGetPop.h"

namespace pellimo {
namespace {

class TilesTest : public PlayFixture {
protected:
    std::string arrows() const {
        return std::string(game->clip("leftBtn").visible() ? "<" : "") +
               (game->clip("rightBtn").visible() ? ">" : "");
    }
    // Counts from the call onwards, so frames of the slide that have already run must be added by
    // the caller.
    int framesOfSlide() {
        const auto start = host->frameCount();
        waitUntilIdle();
        return int(host->frameCount() - start);
    }
};

TEST_F(TilesTest, AnArrowSlidesOneTileWhileTheStageTakesNoTaps) {
    play("SANTA");
    // SANTA opens on the middle one of three tiles, so x is -640 and both arrows are out.
    EXPECT_EQ(stage->x(), -640);
    EXPECT_EQ(arrows(), "<>");

    press("rightBtn");
    EXPECT_EQ(arrows(), "");
    EXPECT_EQ(stage->tileNowNo, 3);
    host->tap(kOnTarget);
    // Two frames of the slide ran before the count began, and 11 more make 13.
    EXPECT_EQ(2 + framesOfSlide(), 13);
    EXPECT_EQ(stage->x(), -1280);
    EXPECT_EQ(arrows(), "<");
    // The tap during the slide is lost, not kept for later: after the next tap the count is 1, not
    // 2.
    EXPECT_EQ(stage->taps, 0);
    host->tap(kOnTarget);
    EXPECT_EQ(stage->taps, 1);

    stage->shinkoStep = 1;
    stage->moveTileCheckFlg = TileRequest::First;
    host->runFrames();
    // From the third tile to the first is 1280 units, yet it takes only a little longer than a
    // single tile.
    EXPECT_EQ(framesOfSlide(), 15);
    EXPECT_EQ(stage->x(), 0);
    EXPECT_EQ(arrows(), "");
}

TEST_F(TilesTest, WarpsAndTeleportsJump) {
    play("DRINK");
    stage->tileWarpMode = true;
    press("rightBtn");
    host->runFrames();
    // A warp goes 880 units in one step, where a slide would go 640.
    EXPECT_EQ(stage->x(), -880);

    // The stage already stands at -880, so the first request and the second Left both ask for the
    // place it is in, and must leave it there.
    for (const auto& [request, x] : {std::pair{TeleportRequest::Right, -880},
                                     {TeleportRequest::Left, 0},
                                     {TeleportRequest::Left, 0},
                                     {TeleportRequest::Right240, -880}}) {
        stage->teleportTileCheckFlg = request;
        host->runFrames();
        EXPECT_EQ(stage->x(), x);
    }
}

TEST_F(TilesTest, ARequestThatMeetsAPressIsCarriedOutAFrameLater) {
    play("SUBERI");
    const Point button = game->clip("headerMC.soundBtn").localToGlobal({});
    host->press(button);
    host->runFrames();
    host->release(button);
    stage->moveTileCheckFlg = TileRequest::Right;
    host->runFrames();
    // The frame that handles the sound button leaves the tile request waiting, and the next frame
    // carries it out. Neither may swallow the other.
    ASSERT_TRUE(main->soundNg());
    EXPECT_EQ(game->tile(), 1);
    host->runFrames();
    EXPECT_EQ(game->tile(), 2);
}

TEST_F(TilesTest, AnArrowThatStartsNoSlideLeavesTheStageItsInput) {
    play("ZOO");
    // A teleport leaves the arrows as they are, so the left one now leads nowhere.
    stage->teleportTileCheckFlg = TeleportRequest::Left;
    // press() runs three frames before it taps, so the teleport has happened by the time the arrow
    // is touched.
    press("leftBtn");
    host->tap(kOnTarget);
    EXPECT_EQ(stage->taps, 1);
}

TEST_F(TilesTest, TheStartButtonStandsOnItsTileAndGoesForGoodWithAnEnding) {
    play("NIMOTSU");
    const MovieClip& button = stage->clip("startBtn");
    EXPECT_EQ(button.localToGlobal({}).x, 320);

    press(*stage, "startBtn");
    // goToStartGame() returned false, so the button stays for another try. Once it returns true,
    // the button goes and even a Show request brings no arrows back.
    EXPECT_TRUE(button.visible());
    stage->moveBtnCheckFlg = MoveButtonRequest::Show;
    host->runFrames();
    EXPECT_EQ(arrows(), "<");

    stage->startEnds = true;
    press(*stage, "startBtn");
    stage->moveBtnCheckFlg = MoveButtonRequest::Show;
    host->runFrames();
    EXPECT_FALSE(button.visible());
    EXPECT_EQ(arrows(), "");
}

TEST_F(TilesTest, TheGoForwardButtonStandsOnTheFirstTileAndCanBeSwitchedOff) {
    play("TOIRE");
    stage->moveTileCheckFlg = TileRequest::First;
    // This frame lets the scene take up the request, so the wait covers the slide and not the idle
    // moment before it.
    host->runFrames();
    waitUntilIdle();
    // With this set, an accepted press would hide the button, so a button still on show proves
    // that the press was ignored.
    stage->startEnds = true;
    stage->startBtnEnabled(false);
    press(*stage, "startBtn");
    EXPECT_TRUE(stage->clip("startBtn").visible());
    stage->startBtnEnabled(true);
    press(*stage, "startBtn");
    EXPECT_FALSE(stage->clip("startBtn").visible());

    stage->kyoseiTileStandardFlg = true;
    host->runFrames();
    waitUntilIdle();
    EXPECT_EQ(stage->x(), -1280);
}

TEST_F(TilesTest, ArrowsThatTheStageHidesStayHiddenThroughItsSlidesUntilItShowsThem) {
    play("SANTA");
    ASSERT_EQ(arrows(), "<>");
    stage->moveBtnCheckFlg = MoveButtonRequest::Hide;
    stage->moveTileCheckFlg = TileRequest::Right;
    host->runFrames();
    // The slide lands under a popup.
    stage->getItem(1);
    // Long enough for the slide to end, so what keeps the scene from being idle is the popup.
    host->runFrames(30);
    ASSERT_FALSE(game->isIdle());
    EXPECT_EQ(stage->tileNowNo, 3);
    EXPECT_EQ(arrows(), "");
    press(await<ItemGetPop>(), "_in.okBtn");
    waitUntilIdle();
    EXPECT_EQ(arrows(), "");

    stage->moveBtnCheckFlg = MoveButtonRequest::Show;
    host->runFrames();
    // Show brings back only the arrow that leads somewhere: tile 3 is the last one, so there is no
    // right arrow.
    EXPECT_EQ(arrows(), "<");
}

TEST_F(TilesTest, AnArrowPressedAsAnItemPopupLeavesSlidesOnceThePopupHasGone) {
    for (const int framesAfterOk : {0, 5, 10}) {
        SCOPED_TRACE(framesAfterOk);
        play("SANTA");
        stage->getItem(1);
        ItemGetPop& popup = await<ItemGetPop>();
        press(popup, "_in.okBtn");
        host->runFrames(framesAfterOk);
        ASSERT_TRUE(popup.visible());
        ASSERT_EQ(arrows(), "<>");
        // Tapped directly, because press() would run three more frames and shift the moment under
        // test. The tap falls while the popup is still visible and must be kept until the slide
        // can start.
        host->tap(game->clip("leftBtn").localToGlobal({}));
        EXPECT_TRUE(host->runUntil([&] { return stage->tileNowNo == 1; }, 24));
    }
}

}  // namespace
}  // namespace pellimo

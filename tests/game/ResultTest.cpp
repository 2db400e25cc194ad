/*
 * Follows a play from its ending to the result popup and out again. end() asks the stage for an
 * ending and hands back the clip inside the result dialog, and finish() also waits for its
 * buttons, which come later than the picture. The tests then check the order of events in frames,
 * the picture and music of an ending, where the buttons lead, and that the large advert steps
 * aside while another popup is open.
 */
#include "ads/Ad.h"
#include "game/PlayFixture.h"
#include "platform/timeline/ClipDefinition.h"
#include "pop/HintPop.h"
#include "pop/LinePop.h"
#include "pop/ResultPop.h"
#include "pop/SharePop.h"
#include "pop/StickerPop.h"
#include "screens/SelectScene.h"

namespace pellimo {
namespace {

using testing::Contains;
using testing::StartsWith;
constexpr auto kClosed = PopUp::Stat::STAT_CLOSED;

class ResultTest : public PlayFixture {
protected:
    /// Ends the play on the next frame.
    MovieClip& end(EndTag tag) {
        stage->gotoResult(tag);
        host->runFrames();
        // The dialog's first child is the clip that holds the picture and the buttons. It belongs
        // to the popup, so the reference must not be kept beyond the next play.
        return *popup<ResultPop>().clip("_dialogMC").children().at(0)->asClip();
    }
    MovieClip& finish(EndTag tag) {
        MovieClip& result = end(tag);
        // The retry button serves as the sign that the buttons are out. On a timeout the test is
        // marked as failed but still goes on with the clip.
        EXPECT_TRUE(host->runUntil([&] { return result.clip("_retryBtn").visible(); }, 120));
        return result;
    }
    /// Stops short of the scene's start, since the fixture's art has no real stage.
    void awaitNewGameScene() {
        // ProbeGameScene is a GameScene too, so the second condition is what tells the new scene
        // from the one being left.
        EXPECT_TRUE(host->runUntil([&] { return scene<GameScene>() && !scene<ProbeGameScene>(); }, 120));
    }
    bool advertShown() const { return main->ad_rectan_600->isStarted(); }
};

TEST_F(ResultTest, TheEndIsRecordedAtOnceAndTheResultComesInItsOrder) {
    play("KARASU");
    MovieClip& result = end(EndTag::CLEAR);
    auto& pop = popup<ResultPop>();
    // Taken after the ending has been requested. The same number at the end of the test shows that
    // play_loop() stood still throughout, although the actor went on moving.
    const int steps = stage->steps;
    EXPECT_TRUE(isCleared(main->pro->checkStageStat(2)));

    // The result starts a full second after the ending: still waiting after fps - 1 frames,
    // started on the next.
    host->runFrames(main->fps - 1);
    EXPECT_FALSE(pop.resultStartFlg);
    host->runFrames();
    EXPECT_TRUE(pop.resultStartFlg);
    EXPECT_TRUE(stage->actor.isPlaying());
    EXPECT_FALSE(main->ad_fotter->isStarted() || advertShown());
    EXPECT_EQ(game->clip("headerMC").y(), -200);

    // The picture's arrival is the turning point: the stage's actor stops and the large advert
    // starts here.
    ASSERT_TRUE(host->runUntil([&] { return pop.currentLabel() == "ANIM_END"; }));
    EXPECT_FALSE(stage->actor.isPlaying());
    EXPECT_TRUE(advertShown());
    EXPECT_EQ(timesPlayed("SE_RESULT_CLEAR"), 1);

    // The buttons wait for fps - 1 frames after that, so with 30 frames a second they would be
    // hidden at 28 and out at 29.
    host->runFrames(main->fps - 2);
    EXPECT_FALSE(result.clip("_nextStageBtn").visible());
    host->runFrames();
    EXPECT_TRUE(result.clip("_nextStageBtn").visible());
    EXPECT_FALSE(result.clip("_stickerWakuMC").visible());
    EXPECT_EQ(stage->steps, steps);
}

TEST_F(ResultTest, EachEndingHasItsPictureAndMusic) {
    const struct {
        const char* stage;
        EndTag tag;
        const char* picture;
        const char* music;
    } cases[] = {
        {"CHUSEN", EndTag::CLEAR2, "ClearMC_CHUSEN_2", "BGM_MAIN"},
        {"TOIRE", EndTag::CLEAR, "ClearMC_TOIRE_1", "BGM_MAIN"},
        {"TV", EndTag::CLEAR, "ClearMC_TV_1", "BGM_MAIN"},
        {"SANTA", EndTag::CLEAR, "ClearMC_SANTA_1", "BGM_KURISUMASU"},
        {"TOIRE", EndTag::BAD, "BadMC_DEFAULT_BOY", "BGM_KOWAI"},
        {"ZOO", EndTag::BAD2, "BadMC_DEFAULT_GIRL", "BGM_MAIN"},
        {"ZOO", EndTag::BAD3, "BadMC_DEFAULT_DOUBLE", "BGM_MAIN"},
        {"ZOO", EndTag::BAD4, "BadMC_DEFAULT_BOY_NAKI", "BGM_MAIN"},
    };
    for (const auto& ending : cases) {
        SCOPED_TRACE(ending.picture);
        play(ending.stage);
        const auto& pictures = finish(ending.tag).clip("_shMC._in").children();
        ASSERT_EQ(pictures.size(), 1u);
        // Compares the addresses of the definitions, so a lookalike built from another symbol
        // would not pass.
        EXPECT_EQ(&pictures[0]->asClip()->definition(), host->library().find(ending.picture).get());
        EXPECT_THAT(host->speaker().playing(), Contains(ending.music));
    }
}

TEST_F(ResultTest, TheWaysOutLeadWhereTheySayAndTheLastStageHasNoNext) {
    play("ZOO");
    press(finish(EndTag::BAD), "_retryBtn");
    EXPECT_TRUE(main->pro->getRetryFlg());
    EXPECT_FALSE(advertShown());
    // The retry goes to a plain GameScene. The following play() switches back to the probe and
    // sets game and stage anew.
    awaitNewGameScene();

    play("ZOO");
    press(finish(EndTag::CLEAR), "_nextStageBtn");
    // ZOO is stage 3, so the next one is 4, and it is already selected before the new scene
    // arrives.
    EXPECT_EQ(main->pro->getStageSelectNo(), 4);
    awaitNewGameScene();

    play("KAZOKU");
    MovieClip& last = finish(EndTag::CLEAR);
    press(last, "_nextStageBtn");
    // No cover means no switch has begun: after the last stage this press leads nowhere, and the
    // result must still obey the button pressed next.
    EXPECT_FALSE(main->sceneController->covered());
    press(last, "_stageBtn");
    finishSwitch();
    EXPECT_TRUE(scene<SelectScene>());
}

TEST_F(ResultTest, TheAdvertMakesWayForEachPopupAndComesBack) {
    play("ZOO");
    press(finish(EndTag::BAD), "_hintBtn");
    EXPECT_FALSE(advertShown());
    press(await<HintPop>(), "_in._closeBtn");
    await<HintPop>(kClosed);
    // The advert is checked only once the popup is fully closed, not while it is on its way out.
    EXPECT_TRUE(advertShown());

    play("ZOO");
    press(finish(EndTag::CLEAR), "_lineAtBtn");
    EXPECT_FALSE(advertShown());
    // This button opens a page outside the app and also closes the popup, so no separate close is
    // needed.
    press(await<LinePop>(), "_in._addBtn");
    await<LinePop>(kClosed);
    EXPECT_TRUE(advertShown());
    EXPECT_THAT(host->system().openedUrls, Contains(testing::HasSubstr("/qv-friend?")));
}

TEST_F(ResultTest, AStickerIsViewedAndSharedWithoutTheAdvertCoveringTheViewer) {
    play("ZOO");
    // Set before the ending, because the card shared at the end of this test shows what has been
    // collected.
    main->pro->setStickerStatGameScene(3);
    main->pro->setStickerStatGameScene(1);
    MovieClip& result = finish(EndTag::CLEAR2);
    EXPECT_EQ(result.textField("_stickerWakuMC._noMC._noTxt").text(), "No.004");

    press(result, "_stickerWakuMC");
    // The viewer lies in the result popup itself, while the share card opens in the game's
    // popDummy above it.
    auto& viewer = await<StickerPop>(PopUp::Stat::STAT_OPENED, &popup<ResultPop>());
    press(viewer, "_in._shareBtn");
    auto& card = await<SharePop>();
    EXPECT_THAT(card.textField("_in._shareTxt").text(),
                StartsWith("No.004 - " + main->_tables->getStickerName(4) + "\n"));
    press(card, "_in._closeBtn");
    await<SharePop>(kClosed);
    // Closing the card uncovers the viewer, not the result, so the advert has to stay away until
    // the viewer has closed as well.
    EXPECT_FALSE(advertShown());

    viewer._close();
    ASSERT_TRUE(host->runUntil([&] { return advertShown(); }, 24));
    press(result, "_shareBtn");
    EXPECT_THAT(await<SharePop>().textField("_in._shareTxt").text(), testing::HasSubstr(" クリア\n"));
    // card was fetched for the sticker and is read again here, so the test counts on one SharePop
    // serving both uses. The sticker part of the first use must be switched off for the second.
    EXPECT_FALSE(card.clip("_in._stickerMC").visible());
    const MovieClip& marks = card.clip("_in._stageMatomeMC._getStickerCheckMC");
    EXPECT_TRUE(marks.clip("sticker3._check").shown() && marks.clip("sticker4._none").shown());
    EXPECT_FALSE(marks.clip("sticker2._check").shown() || marks.clip("sticker5").shown());
}

}  // namespace
}  // namespace pellimo

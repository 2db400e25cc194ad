/*
 * Drives the stage select screen with taps and drags, and reads the outcome from what its clips
 * show, from the progress a later launch finds, and from the fake analytics and browser. A test
 * sets up progress first and then calls open(), which switches to the scene and lets it settle.
 * Helpers turn a stage number into the page and frame that hold it. Where a test uses tap()
 * without settling, it means to act while a slide, an unlock or a popup is still under way.
 */
#include "ads/AdManager.h"
#include "pop/KokutiPop.h"
#include "pop/LumbraPop.h"
#include "pop/ReviewPop.h"
#include "screens/ScreenFixture.h"
#include "screens/SelectScene.h"
#include "screens/StickerScene.h"
#include "support/FakeNative.h"

namespace pellimo {
namespace {

using testing::ElementsAre;
using enum StageStat;

class SelectTest : public ScreenFixture {
protected:
    // boot() has to come first: the reply and the analytics fake must be in place on the host
    // before start() runs the game.
    void SetUp() override {
        boot().http().answer("get_firebase_stat", "1");
        host->platform().native.analytics = analytics;
        start();
    }

    void open() {
        switchTo<SelectScene>();
        settle();
    }

    MovieClip& page(int pageNo) const { return part("stages.page" + std::to_string(pageNo)); }
    // Five stages make a page, and both numbers count from 1. Stage 5 is container 5 of page 1,
    // stage 6 is container 1 of page 2, and stage 30 is container 5 of page 6.
    MovieClip& frame(int stageNo) const {
        return page((stageNo - 1) / 5 + 1).clip("stageContainer" + std::to_string((stageNo - 1) % 5 + 1));
    }
    Point middleOf(int stageNo) const { return frame(stageNo).localToGlobal({}); }
    void tapStage(int stageNo) { host->tap(middleOf(stageNo)); }
    // Turns true as soon as a switch has begun, while the old scene can still be on display.
    bool leaving() const { return !main->sceneController->started(); }

    /// The only page in view, or 0.
    int shownPage() const {
        std::vector<int> shown;
        for (int pageNo = 1; pageNo <= 6; ++pageNo)
            if (page(pageNo).shown()) shown.push_back(pageNo);
        return shown.size() == 1 ? shown.front() : 0;
    }

    std::vector<int> selectedStages() const {
        std::vector<int> selected;
        for (int stageNo = 1; stageNo <= 30; ++stageNo)
            if (frame(stageNo).clip("_titleMC").shown()) selected.push_back(stageNo);
        return selected;
    }

    // Starts on the third frame of the page in view: stage 3 on page 1, stage 28 on page 6.
    // Exactly one page must be showing, because a shownPage() of 0 would ask for stage -2, which
    // has no frame.
    void swipe(Point way) {
        host->drag(middleOf(shownPage() * 5 - 2), middleOf(shownPage() * 5 - 2) + way);
        settle();
    }

    /// Opens the screen with the review prompt due, and presses these of its buttons.
    void review(std::initializer_list<std::string> buttons) {
        // The prompt stays hidden until this flag is set, even when enough stages are cleared.
        // Clearing the events lets each call be checked for its own reports alone.
        main->adManager->checkOKFlg = true;
        analytics->events.clear();
        open();
        for (const auto& button : buttons) {
            // A failed ASSERT leaves only this helper; the calling test carries on with its next
            // statement.
            ASSERT_TRUE(only<ReviewPop>().clip("_in." + button).shown()) << button;
            tapAndSettle(only<ReviewPop>().clip("_in." + button));
        }
    }

    // Created with the fixture, so it exists before SetUp hands it to the platform. The shared
    // pointer lets the tests read what the game has sent.
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
};

TEST_F(SelectTest, OpensOnTheLastStagePlayed) {
    // Stages 5 and 6 lie on either side of a page break, while 1 and 30 are the ends, where one of
    // the arrows has to disappear.
    for (const auto& [stageNo, pageNo] : {std::pair{1, 1}, {5, 1}, {6, 2}, {30, 6}}) {
        SCOPED_TRACE(stageNo);
        main->pro->setStageSelectNo(stageNo);
        open();
        EXPECT_EQ(shownPage(), pageNo);
        EXPECT_THAT(selectedStages(), ElementsAre(stageNo));
        EXPECT_EQ(part("_footerMC._leftBtn").shown(), pageNo > 1);
        EXPECT_EQ(part("_footerMC._rightBtn").shown(), pageNo < 6);
    }
}

TEST_F(SelectTest, OneTapSelectsAndASecondStarts) {
    open();
    // Off the whole units, where a resting finger reports a move in every frame.
    const Point finger = middleOf(4) + Point{0.4, 0.4};
    host->tap(finger);
    EXPECT_THAT(selectedStages(), ElementsAre(4));
    EXPECT_FALSE(leaving());
    host->tap(finger);
    EXPECT_TRUE(leaving());
    // Reading the number from a new launch shows that starting the stage has also stored it.
    EXPECT_EQ(launch().pro->getLastStageNo(), 4);
}

TEST_F(SelectTest, AMoveDoesNotSwallowAPressThatStillWaits) {
    // No settle() here: the press must arrive while the screen is still opening, so that it is
    // waiting when the move comes in.
    switchTo<SelectScene>();
    host->press(middleOf(2));
    host->move(middleOf(2) + Point{3, 3});
    settle();
    host->release(middleOf(2) + Point{3, 3});
    host->runFrames();
    EXPECT_THAT(selectedStages(), ElementsAre(2));
}

TEST_F(SelectTest, AStrayingFingerAndALockedStageSelectNothing) {
    open();
    const double size = frame(3).scaleX();
    // A drag of 15 is too short to turn the page and too long to count as a tap. It begins on
    // frame 3, so stage 1 must stay selected and frame 3 must return to its former scale.
    swipe({15, 0});
    EXPECT_THAT(selectedStages(), ElementsAre(1));
    EXPECT_EQ(frame(3).scaleX(), size);

    tapAndSettle(part("_footerMC._rightBtn"));
    // Nothing has been cleared in this test, so the first stage of page 2 is still locked.
    tapStage(6);
    EXPECT_THAT(selectedStages(), testing::IsEmpty());
}

TEST_F(SelectTest, SwipesArrowsAndDotsTurnThePages) {
    open();
    // The first swipe points back from page 1, where there is no earlier page, so it stays at 1.
    // The others lead to 2, to 3 and back to 2.
    for (const auto& [way, pageNo] :
         {std::pair{Point{120, 0}, 1}, {{-120, 0}, 2}, {{-120, 0}, 3}, {{120, 0}, 2}}) {
        swipe(way);
        EXPECT_EQ(shownPage(), pageNo);
    }
    swipe({-100, 100});
    EXPECT_EQ(shownPage(), 2) << "a finger that goes down turns no page";

    tapAndSettle(part("_footerMC._pageMC6"));
    // Page 6 is the last one, so this swipe may neither turn it nor leave it displaced.
    swipe({-120, 0});
    EXPECT_EQ(shownPage(), 6);
    EXPECT_EQ(page(6).x(), 319);

    // Not settled on purpose: the dot is pressed while the slide away from page 6 is still
    // running.
    tap(part("_footerMC._leftBtn"));
    tapAndSettle(part("_footerMC._pageMC1"));
    EXPECT_EQ(shownPage(), 1) << "a press during a slide waits for its end";
    EXPECT_EQ(page(1).alpha(), 1);
}

TEST_F(SelectTest, APageStampsItsClearsAndUnlocksItsStagesWhenItIsSeen) {
    clearStages(1, 2);
    open();
    EXPECT_EQ(main->pro->checkStageStat(2), STEP_CLEAR);
    EXPECT_TRUE(frame(2).clip("_dialogMC.clearStampMC").shown());
    EXPECT_FALSE(frame(3).clip("_dialogMC.clearStampMC").shown());
    // Opening shows page 1 only, so stage 6 on page 2 keeps waiting for its unlock until that page
    // is seen.
    EXPECT_EQ(main->pro->checkStageStat(6), STEP_KAIHO_TAIKI);

    // Taken before the unlock animation, which must bring the frame back to exactly this scale.
    const double size = frame(7).scaleX();
    tap(part("_footerMC._rightBtn"));
    // After 20 frames the unlocks are still being shown and the arrow is held back; settle() then
    // lets them finish.
    host->runFrames(20);
    EXPECT_FALSE(part("_footerMC._leftBtn").shown());
    settle();
    EXPECT_TRUE(part("_footerMC._leftBtn").shown());
    EXPECT_EQ(timesPlayed("SE_KAIHOU"), 1) << "two unlocks share one sound";
    EXPECT_THAT(selectedStages(), ElementsAre(6));
    EXPECT_EQ(frame(7).scaleX(), size);
    EXPECT_TRUE(frame(7).clip("_dialogMC.newMarkMC").shown());
    EXPECT_FALSE(frame(8).clip("_dialogMC.newMarkMC").shown());
    EXPECT_EQ(launch().pro->checkStageStat(7), STEP_NEW);
}

TEST_F(SelectTest, AFrameMarksTheStickersOfItsStage) {
    // Sticker 2 is the first of stage 2 and sticker 3 the second, so the win belongs on mark
    // sticker1 and the hint on mark sticker2, which shows its _none clip without a check.
    winSticker(2);
    main->pro->setStickerHintKaiho(3);
    main->pro->setStageSelectNo(1);
    open();
    const auto& marks = frame(2).clip("_stickerCheckMC");
    EXPECT_TRUE(marks.clip("sticker1._check").shown());
    EXPECT_FALSE(marks.clip("sticker2._check").shown());
    EXPECT_TRUE(marks.clip("sticker2._none").shown());
    EXPECT_FALSE(marks.clip("sticker3").shown());
}

TEST_F(SelectTest, TheHeaderSwitchesTheSoundAndLeadsToTheAlbum) {
    open();
    tap(part("_headerMC._soundBtn"));
    // start() runs the game again, so the muted state must have come from storage.
    EXPECT_TRUE(start().soundNg());
    open();
    EXPECT_TRUE(part("_headerMC._soundBtn._off").shown());
    EXPECT_FALSE(part("_headerMC._soundBtn._on").shown());

    tap(part("_headerMC._stickerBtn"));
    finishSwitch();
    EXPECT_TRUE(scene<StickerScene>());
}

TEST_F(SelectTest, TheOtherGamesOpenInTheBrowserAndNothingStartsBeneathThem) {
    open();
    tapAndSettle(part("_headerMC._lumbraBtn"));
    auto& games = only<LumbraPop>();
    tap(games.clip("_in._game7Btn"));
    EXPECT_THAT(host->system().openedUrls, ElementsAre("http://server.test/qv-radish"));

    // The popup still covers the header, so this tap must neither switch scenes nor open another
    // address.
    tap(part("_headerMC._stickerBtn"));
    EXPECT_FALSE(leaving());
    EXPECT_THAT(host->system().openedUrls, testing::SizeIs(1));

    // As it leaves, what it uncovers takes taps at once.
    tap(games.clip("_in._closeBtn"));
    // Stage 1 has been selected since the screen opened, so one tap is enough to start it. The
    // popup is still visible at that moment, which proves that the tap did not wait for it to go.
    tapStage(1);
    EXPECT_TRUE(games.shown());
    EXPECT_TRUE(leaving());
}

TEST_F(SelectTest, APlayerWhoHasFunIsInvitedToReview) {
    clearStages(1, 5);
    open();
    // The popup is on the screen from the start and merely hidden, so only() finds it even when it
    // is not due.
    EXPECT_FALSE(only<ReviewPop>().shown()) << "no advert page has loaded yet";

    review({"_step1._omoshiroBtn", "_step2._reviewBtn", "_step3._closeBtn"});
    EXPECT_THAT(analytics->events, ElementsAre("open_review", "review_omosiro", "review_ok"));
    EXPECT_THAT(host->system().openedUrls, ElementsAre(testing::HasSubstr("/api_v1/review.php")));
    EXPECT_EQ(launch().pro->getReviewFlg(), ReviewStat::Never);
}

TEST_F(SelectTest, ALukewarmPlayerIsAskedOnceMore) {
    clearStages(1, 5);
    // The first lukewarm answer reports nothing beyond the opening. After three more clears the
    // prompt returns, the same answer is reported, and a third opening no longer asks.
    review({"_step1._maaMaaBtn", "_step3._closeBtn"});
    EXPECT_THAT(analytics->events, ElementsAre("open_review"));
    clearStages(6, 8);
    review({"_step1._maaMaaBtn", "_step3._closeBtn"});
    EXPECT_THAT(analytics->events, ElementsAre("open_review", "review_maamaa"));
    open();
    EXPECT_FALSE(only<ReviewPop>().shown());
}

TEST_F(SelectTest, TheNoticeWaitsForTheReviewPromptAndComesOnceARun) {
    clearStages(1, 30);
    review({"_step1._tumaranaBtn", "_step3._closeBtn"});
    // Closing the review prompt does not bring up the notice by itself; the next page turn does.
    EXPECT_FALSE(only<KokutiPop>().shown());

    tapAndSettle(part("_footerMC._leftBtn"));
    ASSERT_TRUE(only<KokutiPop>().shown());
    tapAndSettle(only<KokutiPop>().clip("_in._closeBtn"));
    tapAndSettle(part("_footerMC._leftBtn"));
    EXPECT_FALSE(only<KokutiPop>().shown());

    // A new run forgets that the notice was shown, and with no review prompt ahead of it, it
    // appears on opening.
    start();
    open();
    EXPECT_TRUE(only<KokutiPop>().shown());
}

}  // namespace
}  // namespace pellimo

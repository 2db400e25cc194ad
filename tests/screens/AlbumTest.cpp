/*
 * Plays through the sticker album by taps and drags: its pages, the viewer for won stickers, and
 * the hints that a finished video unlocks. open() wins the stickers before it switches to the
 * scene; the tests then reach clips by their path and let the screen settle before they read
 * results. Some steps leave out the settling on purpose, to act while something is still moving.
 * Stickers are numbered from 1 across pages of sixteen.
 */
#include "pop/KaihoPop.h"
#include "pop/NoAdPop.h"
#include "pop/SharePop.h"
#include "pop/StickerHintPop.h"
#include "pop/StickerPop.h"
#include "screens/ScreenFixture.h"
#include "screens/SelectScene.h"
#include "screens/StickerListMC.h"
#include "screens/StickerScene.h"
#include "support/HeldVideos.h"

namespace pellimo {
namespace {

class AlbumTest : public ScreenFixture {
protected:
    void SetUp() override { start(); }

    void open(std::initializer_list<int> won = {}) {
        for (const int stickerNo : won) winSticker(stickerNo);
        switchTo<StickerScene>();
    }

    // Page and slot both count from 1: sticker 16 is the last slot of page 1, 17 the first of page
    // 2, and 125 is slot 13 of page 8.
    MovieClip& slot(int stickerNo) const {
        return part("_pages.page" + std::to_string((stickerNo - 1) / 16 + 1) + "._stickerMC" +
                    std::to_string((stickerNo - 1) % 16 + 1));
    }
    // A slot that is shown but still appearing does not count; it has to have reached its last
    // frame.
    bool inView(int stickerNo) const { return slot(stickerNo).shown() && slot(stickerNo).onLastFrame(); }
    StickerStat stat(int stickerNo) const { return main->pro->getStickerStat(stickerNo); }
    MovieClip& viewer(const std::string& path) const { return only<StickerPop>().clip("_in." + path); }
    std::string cardNumber() const { return viewer("_stickerPopInMC").textField("_in._noTxt").text(); }

    // Goes from the slot through the hint popup to the one with the video button. The sticker must
    // not be won yet, since a won one opens the viewer instead.
    void askForVideo(int stickerNo) {
        tapAndSettle(slot(stickerNo));
        tapAndSettle(only<StickerHintPop>().clip("_in._hintBtn"));
        tapAndSettle(only<KaihoPop>().clip("_in._adBtn"));
    }
};

TEST_F(AlbumTest, CompletionIsCutOffAfterOneDecimal) {
    // Of 125 stickers each is worth 0.8%, so 13 give 10.4%. The rows win the first stickers over
    // again, which must not count them twice.
    for (const auto& [won, shown] : {std::pair{0, "0%"}, {1, "0.8%"}, {13, "10.4%"}, {125, "100%"}}) {
        for (int stickerNo = 1; stickerNo <= won; ++stickerNo) winSticker(stickerNo);
        open();
        EXPECT_EQ(text("_compMC._perTxt"), shown);
    }
}

TEST_F(AlbumTest, HurriedTurnsReachTheLastPageWhoseOddStickerIsCentred) {
    open();
    EXPECT_TRUE(inView(16));
    EXPECT_FALSE(part("_leftBtn").shown());
    // Seven turns lead from page 1 to page 8. The taps do not wait for the page to settle, and
    // none of them may be lost.
    for (int turn = 0; turn < 7; ++turn) tap(part("_rightBtn"));
    settle();
    EXPECT_EQ(timesPlayed("SE_PAGE"), 7);
    EXPECT_EQ(text("_pageNoDisp._currentNo") + "/" + text("_pageNoDisp._maxNo"), "08/08");
    EXPECT_FALSE(part("_rightBtn").shown());
    // Page 8 has slots for 113 to 128, but the stickers end at 125, so its last three slots stay
    // hidden.
    for (int stickerNo = 1; stickerNo <= 128; ++stickerNo)
        EXPECT_EQ(inView(stickerNo), stickerNo > 112 && stickerNo <= 125) << stickerNo;
    EXPECT_EQ(slot(125).x(), 0);

    tapAndSettle(part("_leftBtn"));
    EXPECT_TRUE(inView(112));
    tapAndSettle(slot(112));
    EXPECT_TRUE(only<StickerHintPop>().shown());
}

TEST_F(AlbumTest, ANewStickerIsSeenOnceTappedAndSavedBackOnTheStageSelect) {
    open({2, 3});
    // A drag that begins on one slot and ends on another is no tap, so it must not mark the
    // sticker as seen.
    host->drag(slot(3).stageBounds().centre(), slot(11).stageBounds().centre());
    settle();
    EXPECT_EQ(stat(3), StickerStat::New);

    tapAndSettle(slot(2));
    EXPECT_EQ(cardNumber(), "No.002");
    EXPECT_FALSE(slot(2).clip("_in._newMarkMC").shown());
    EXPECT_TRUE(slot(3).clip("_in._newMarkMC").shown());

    tapAndSettle(part("_backBtn"));
    ASSERT_TRUE(scene<StickerScene>()) << "a tap beside the card only closes the viewer";
    // A weak pointer does not keep the scene alive, so it turns empty only if nothing else holds
    // on to the album after it is left.
    const Weak<DisplayObject> album = screen();
    tapAndSettle(part("_backBtn"));
    EXPECT_TRUE(scene<SelectScene>());
    EXPECT_FALSE(album);
    settle();
    // Starts the game anew, so the state read below comes from the save and not from memory.
    launch();
    EXPECT_EQ(stat(2), StickerStat::Seen);
}

TEST_F(AlbumTest, TheViewerBrowsesTheWonStickersAndTheAlbumFollows) {
    open({1, 40, 41, 42});
    tapAndSettle(slot(1));
    EXPECT_FALSE(viewer("_leftBtn").shown());
    // Quickly, so that the page behind is still appearing.
    for (int step = 0; step < 3; ++step) {
        // The steps lead from 1 to 40, 41 and 42, skipping stickers that are not won. The album
        // behind moves from page 1 to page 3 without the sound of a turned page.
        tap(viewer("_rightBtn"));
        host->runFrames(3);
    }
    settle();
    EXPECT_EQ(cardNumber(), "No.042");
    EXPECT_FALSE(viewer("_rightBtn").shown());
    EXPECT_TRUE(inView(42));
    EXPECT_EQ(timesPlayed("SE_PAGE"), 0);
    for (const int stickerNo : {40, 41, 42}) EXPECT_EQ(stat(stickerNo), StickerStat::Seen) << stickerNo;

    tapAndSettle(viewer("_leftBtn"));
    EXPECT_EQ(cardNumber(), "No.041");
    for (int star = 1; star <= 3; ++star)
        EXPECT_EQ(viewer("_stickerPopInMC._in._rareDisp._star" + std::to_string(star)).onLastFrame(),
                  star <= main->_tables->getStickerRarity(41));

    tapAndSettle(viewer("_shareBtn"));
    EXPECT_TRUE(only<SharePop>().shown());
    EXPECT_TRUE(only<StickerPop>().shown());
}

TEST_F(AlbumTest, OnlyAFinishedVideoUnlocksAHint) {
    // Collects the end callbacks in the order in which videos were asked for, so the test decides
    // when and how each one ends.
    auto& videos = HeldVideos::installIn(*main);
    open();
    askForVideo(4);
    const auto& hint = only<StickerHintPop>().textField("_in._hintTxt");
    videos.ends.at(0)(VideoResult::VIDEO_CANCELED);
    settle();
    EXPECT_EQ(stat(4), StickerStat::Missing);
    EXPECT_FALSE(hint.shown());

    // The popup has stayed open after the cancelled video, so the player can ask for another right
    // away.
    tapAndSettle(only<KaihoPop>().clip("_in._adBtn"));
    videos.ends.at(1)(VideoResult::VIDEO_FINISHED);
    settle();
    EXPECT_EQ(stat(4), StickerStat::HintUnlocked);
    EXPECT_FALSE(only<KaihoPop>().shown());
    EXPECT_FALSE(only<StickerHintPop>().clip("_in._hintBtn").shown());
    EXPECT_TRUE(hint.shown());
    EXPECT_EQ(hint.text(), main->_tables->getStickerHint(4));
    EXPECT_EQ(only<StickerHintPop>().textField("_in._stageTxt").text(), "03日目");
}

TEST_F(AlbumTest, ALateVideoUnlocksTheHintThatItWasStartedFor) {
    auto& videos = HeldVideos::installIn(*main);
    open();
    askForVideo(4);
    tapAndSettle(only<KaihoPop>().clip("_in._closeBtn"));
    tapAndSettle(only<StickerHintPop>().clip("_in._closeBtn"));
    askForVideo(9);

    // The first video was started for sticker 4, while the popup now on screen belongs to 9. The
    // unlock goes to 4, and the hint text on screen stays hidden.
    videos.ends.at(0)(VideoResult::VIDEO_FINISHED);
    EXPECT_EQ(stat(4), StickerStat::HintUnlocked);
    EXPECT_EQ(stat(9), StickerStat::Missing);
    EXPECT_FALSE(only<StickerHintPop>().textField("_in._hintTxt").shown());

    switchTo<SelectScene>();
    // The album no longer exists when this callback runs, so the unlock must not depend on the
    // scene.
    videos.ends.at(1)(VideoResult::VIDEO_FINISHED);
    EXPECT_EQ(stat(9), StickerStat::HintUnlocked) << "also when the album has gone";
}

TEST_F(AlbumTest, ItStopsSteppingAsSoonAsItIsLeft) {
    open();
    auto& page = only<StickerListMC>();
    // Not settled, because the page must still exist while the flag is set and read through the
    // reference.
    tap(part("_backBtn"));
    page.stickerPopCallFlg = 1;
    host->runFrames(2);
    EXPECT_EQ(page.stickerPopCallFlg, 1) << "a step would have taken the tap";
}

// No held videos are installed here, so the request finds none to play and ends in the notice
// instead of an unlocked hint.
TEST_F(AlbumTest, WithoutAVideoItSaysSo) {
    open();
    askForVideo(4);
    EXPECT_TRUE(only<NoAdPop>().shown());
    EXPECT_EQ(stat(4), StickerStat::Missing);
}

}  // namespace
}  // namespace pellimo

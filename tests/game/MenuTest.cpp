/*
 * Drives the menu popup and what opens from it: hints unlocked by videos, the licence page,
 * sharing and the snapshot. Advert videos are replaced by HeldVideos, which keeps the callback of
 * a started video in ends, so a test decides when and how it finishes. Hint tests go from
 * openFromMenu() to watch() and then call an entry of ends by its index, in the order the videos
 * were started.
 */
#include "ads/AdManager.h"
#include "game/PlayFixture.h"
#include "host/renderer/Renderer.h"
#include "pop/CameraPop.h"
#include "pop/HintPop.h"
#include "pop/KaihoPop.h"
#include "pop/MenuPop.h"
#include "pop/NoAdPop.h"
#include "pop/SharePop.h"
#include "pop/UseLicensePop.h"
#include "screens/SelectScene.h"
#include "support/HeldVideos.h"

namespace pellimo {
namespace {

constexpr auto kOpened = PopUp::Stat::STAT_OPENED;
constexpr auto kClosed = PopUp::Stat::STAT_CLOSED;

class MenuTest : public PlayFixture {
protected:
    // The base SetUp() must come first, as it launches the app that the held videos are installed
    // in.
    void SetUp() override {
        PlayFixture::SetUp();
        videos = &HeldVideos::installIn(*main);
    }

    template <typename T>
    T& openFromMenu(std::string_view button) {
        press("headerMC.menuBtn");
        press(await<MenuPop>(), button);
        return await<T>();
    }
    // The confirmation opens inside the hint popup's own popDummy, not the game's, so that
    // container has to be passed on. Returns once the video has been asked for, with its end still
    // to come.
    KaihoPop& watch(HintPop& hints, std::string_view box) {
        press(hints, box);
        auto& confirmation = await<KaihoPop>(kOpened, &hints.clip("popDummy"));
        press(confirmation, "_in._adBtn");
        return confirmation;
    }
    /// For each box on show, "o" when it is unlocked and "x" when locked.
    static std::string boxes(const HintPop& hints) {
        std::string looks;
        for (const auto* name : {"_in._hint1Btn", "_in._hint2Btn", "_in._hint3Btn"}) {
            // Frame 2 is the unlocked look. Hidden boxes add nothing, so the length of the string
            // is also the number of boxes on show.
            if (hints.clip(name).visible()) looks += hints.clip(name).currentFrame() == 2 ? 'o' : 'x';
        }
        return looks;
    }
    // Asks the save data, not the screen, and goes through getSaveKanriNo() because hints are not
    // stored under the stage number itself.
    bool unlocked(int stageNo, int hintNo) const {
        return main->pro->getHintKaihoFlg(main->_tables->getSaveKanriNo(stageNo), hintNo);
    }

    HeldVideos* videos = nullptr;
};

TEST_F(MenuTest, EachFinishedVideoUnlocksTheNextHint) {
    play("KARASU");
    auto& hints = openFromMenu<HintPop>("_in.hintBtn");
    EXPECT_EQ(boxes(hints), "x");

    auto& confirmation = watch(hints, "_in._hint1Btn");
    videos->ends.at(0)(VideoResult::VIDEO_CANCELED);
    EXPECT_EQ(boxes(hints), "x");
    // A canceled video leaves the confirmation usable, and the second press starts another video,
    // which is entry 1 of ends.
    press(confirmation, "_in._adBtn");
    // Cleared right before the finish, so that the interval read below is the one the finished
    // video leaves.
    main->adManager->lastCMTime = 0;
    videos->ends.at(1)(VideoResult::VIDEO_FINISHED);
    EXPECT_EQ(boxes(hints), "ox");
    EXPECT_EQ(hints.textField("_in._hint1Btn._hintText").text(), main->_tables->getHintContent(2, 1));
    EXPECT_EQ(main->adManager->getLastInterSec(), 0);
    // The confirmation stays for eight frames after the unlocking and is gone on the ninth.
    host->runFrames(8);
    EXPECT_TRUE(confirmation.visible());
    host->runFrames();
    EXPECT_FALSE(confirmation.visible());

    watch(hints, "_in._hint2Btn");
    videos->ends.at(2)(VideoResult::VIDEO_FINISHED);
    // The canceled video took a place in ends, so this one was entry 2. No third box follows on
    // this stage.
    EXPECT_EQ(boxes(hints), "oo");
}

TEST_F(MenuTest, WithoutAVideoTheNoticeComesAndNothingIsUnlocked) {
    videos->inStock = false;
    play("ZOO");
    auto& hints = openFromMenu<HintPop>("_in.hintBtn");
    const auto& confirmation = watch(hints, "_in._hint1Btn");
    // The notice opens in the hint popup as well. Once it has closed, the confirmation must be
    // gone too and the hint popup must still answer its close button.
    press(await<NoAdPop>(kOpened, &hints.clip("popDummy")), "_in._closeBtn");
    await<NoAdPop>(kClosed, &hints.clip("popDummy"));
    EXPECT_FALSE(confirmation.visible() || unlocked(3, 1));
    press(hints, "_in._closeBtn");
    await<HintPop>(kClosed);
}

TEST_F(MenuTest, TheHintsCloseAtTheFirstPressEvenWhileTheConfirmationIsStillLeaving) {
    play("ZOO");
    auto& hints = openFromMenu<HintPop>("_in.hintBtn");
    press(hints, "_in._hint1Btn");
    auto& confirmation = await<KaihoPop>(kOpened, &hints.clip("popDummy"));
    press(confirmation, "_in._closeBtn");
    // The second press comes while the confirmation is still leaving. It is not repeated, so it
    // has to be remembered and carried out within 24 frames.
    press(hints, "_in._closeBtn");
    ASSERT_TRUE(confirmation.visible());
    EXPECT_TRUE(host->runUntil([&] { return hints.stat == PopUp::Stat::STAT_CLOSING; }, 24));
}

TEST_F(MenuTest, AVideoThatOutlivesItsPopupUnlocksTheHintItWasStartedFor) {
    play("ZOO");
    watch(openFromMenu<HintPop>("_in.hintBtn"), "_in._hint1Btn");
    // Starting stage 4 replaces the scene whose popup asked for the video. The callback must then
    // rest on the stage it was started for, 3, and not on the one now selected.
    play("SENTO");
    videos->ends.at(0)(VideoResult::VIDEO_FINISHED);
    EXPECT_TRUE(unlocked(3, 1));
    EXPECT_FALSE(unlocked(4, 1));
}

TEST_F(MenuTest, TheMenuWaitsBehindTheLicencePageAndLeavesOnlyOnce) {
    play("ZOO");
    press(openFromMenu<UseLicensePop>("_in._licenseBtn"), "_in._closeBtn");
    await<UseLicensePop>(kClosed);
    // Fetched without waiting, since the menu has stayed open behind the licence page.
    auto& menu = popup<MenuPop>();
    press(menu, "_in.stageBtn");
    // The first press already decides the way out. If this one counted too, the retry flag would
    // be set on the way to the stage list.
    press(menu, "_in.retryBtn");
    finishSwitch();
    EXPECT_TRUE(scene<SelectScene>());
    EXPECT_FALSE(main->pro->getRetryFlg());
}

TEST_F(MenuTest, TheStageCardIsSharedAsThreeLinesAndAPostcard) {
    play("ZOO");
    press(openFromMenu<SharePop>("_in.shareBtn"), "_in._shareBtn");
    const ShareContent& shared = fakes.shareSheet->shared.at(0);
    EXPECT_EQ(shared.text, "3日目 - " + main->_tables->getStageName(3) +
                               "\nアプリ→http://server.test/qv-nupo\n#Pellimo。");
    EXPECT_EQ(shared.picture->bounds(), (Rect{0, 0, 795, 565}));
}

TEST_F(MenuTest, TheSnapshotShowsWhatIsOnScreenWithoutTheStartButton) {
    play("NIMOTSU");
    // A point off the button's middle, taken while the button is on screen, to look up the same
    // place in the picture.
    const Point button = stage->clip("startBtn").localToGlobal({100, 0});
    press("_cameraBtn");
    press(await<CameraPop>(), "_in._shareBtn");
    EXPECT_TRUE(stage->clip("startBtn").visible());

    const Image photo = Renderer::rasterise(*fakes.shareSheet->shared.at(0).picture);
    EXPECT_EQ(photo.pixel(100, 50), 0xffff0000);
    // The probe stage is green at this spot, so green means the button was left out of the
    // picture, while the check above shows that it is still there on screen.
    EXPECT_EQ(photo.pixel(int(button.x), int(button.y)), 0xff00ff00);
}

}  // namespace
}  // namespace pellimo

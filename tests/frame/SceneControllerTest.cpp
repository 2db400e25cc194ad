/*
 * Follows a scene switch frame by frame through the calls that the probe scenes record. The
 * controller removes the old scene, swaps it behind a cover, and starts the new one after a gate
 * that watches the frame rate and any advert. The later tests put a fake video source in place of
 * the real one and move the time of the last advert, to see when a switch asks for a video and how
 * long it is held.
 */
#include "ads/InterAdMC.h"
#include "ads/VideoRewardBase.h"
#include "frame/ProbeScene.h"
#include "save/DataIkouPop.h"
#include "save/MySqlLite.h"
#include "save/Pro.h"

namespace pellimo {
namespace {

class SceneSwitch : public FrameFixture {
protected:
    SceneController& scenes() { return *main->sceneController; }
};

TEST_F(SceneSwitch, SwapsBehindTheCoverAndStartsAfterTheGate) {
    // A weak reference, so the test can see that the old scene is really destroyed at the swap and
    // not merely taken off the screen.
    const Weak<IFScene> old = *scenes().scene();
    scenes().toScene<SceneB>();
    host->runFrames(7);
    EXPECT_EQ(takeCalls(), "A remove");
    host->runFrames();
    EXPECT_EQ(takeCalls(), "A delete, B new");
    EXPECT_FALSE(old);
    EXPECT_EQ(host->display().targetAt({320, 560}), main->children().back().get())
        << "the cover takes the taps";

    // The swap came on frame 8. The new scene starts 13 frames later, on frame 21, and the cover
    // is gone on frame 27.
    host->runFrames(12);
    EXPECT_EQ(takeCalls(), "");
    host->runFrames();
    EXPECT_EQ(takeCalls(), "B start");
    host->runFrames(5);
    EXPECT_TRUE(scenes().covered());
    host->runFrames();
    EXPECT_FALSE(scenes().covered());
}

TEST_F(SceneSwitch, ASecondRequestReplacesTheFirst) {
    scenes().toScene<SceneB>();
    // Three frames in, the swap has not happened yet, so B is not even created.
    host->runFrames(3);
    switchTo<SceneA>();
    EXPECT_EQ(takeCalls(), "A remove, A delete, A new, A start");

    scenes().toScene<SceneB>();
    // Ten frames in, B exists but has not started. It is removed and deleted without a start.
    host->runFrames(10);
    switchTo<SceneA>();
    EXPECT_EQ(takeCalls(), "A remove, A delete, B new, B remove, B delete, A new, A start");
}

TEST_F(SceneSwitch, WaitsUntilTheDeviceKeepsUp) {
    host->display().setFrameRate(15);
    scenes().toScene<SceneB>();
    host->runFrames(100);
    EXPECT_FALSE(scenes().started());
    host->display().setFrameRate(24);
    host->runFrames(45);
    EXPECT_TRUE(scenes().started());
}

TEST_F(SceneSwitch, ADeviceThatNeverKeepsUpIsLetThroughInTheEnd) {
    host->display().setFrameRate(15);
    scenes().toScene<SceneB>();
    // Same rate as in the test before, where 100 frames were not enough, so the gate gives up
    // waiting somewhere between 100 and 300 frames.
    host->runFrames(300);
    EXPECT_TRUE(scenes().started());
}

TEST_F(SceneSwitch, SwapsOnceThoughTheCoverRanOnWhileSuspended) {
    scenes().toScene<SceneB>();
    host->deactivate();
    // Runs the display alone while the game is suspended, so the cover moves on without the
    // controller.
    for (int frame = 0; frame < 30; ++frame) host->display().runFrame();
    host->activate();
    finishSwitch();
    EXPECT_EQ(takeCalls(), "A remove, A delete, B new, B start");
}

TEST_F(SceneSwitch, NamesAnUnregisteredClass) {
    // The class is only declared, as its name is all that is needed. The request itself passes,
    // and the error comes when the swap looks the class up.
    scenes().toScene<class ForgottenScene>();
    EXPECT_THAT([&] { host->runFrames(10); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("ForgottenScene")));
}

TEST_F(SceneSwitch, ShowsTheTransferPopupOnlyWhileAnExportWaits) {
    main->so->data["dataikou"] = 1;
    switchTo<SceneB>();
    EXPECT_TRUE(main->dataIkouPop->isShown());
    main->so->data["dataikou"] = 0;
    switchTo<SceneA>();
    EXPECT_FALSE(main->dataIkouPop->isShown());
}

struct FakeVideo final : VideoRewardBase {
    // The fake counts as playing for as long as it holds the callback, so a test ends the video by
    // taking the callback out.
    bool isPlayingVideo() const override { return bool(onEnd); }
    bool isAdAvailable_Inter() override {
        ++asked;
        return inStock;
    }
    void playAd_Inter(VideoCallback callback) override {
        ++plays;
        if (!inStock) return callback(VideoResult::VIDEO_FAILED);
        onEnd = std::move(callback);
    }

    bool inStock = true;
    int asked = 0;
    int plays = 0;
    VideoCallback onEnd;
};

class Interstitial : public SceneSwitch {
protected:
    void SetUp() override {
        SceneSwitch::SetUp();
        // Must come after the launch, and it is what makes the cast in `video()` valid.
        main->videoRewards = std::make_unique<FakeVideo>();
    }

    FakeVideo& video() { return static_cast<FakeVideo&>(*main->videoRewards); }

    void clearStages(int count) {
        for (int stageNo = 1; stageNo <= count; ++stageNo) {
            main->pro->setStageSelectNo(stageNo);
            main->pro->setEndFlg("CLEAR");
        }
    }

    void switchWhenDue() {
        clearStages(3);
        // Puts the last advert 1000 seconds further back, so the spacing cannot be what stops a
        // video.
        main->adManager->lastCMTime -= 1000;
        scenes().toScene<SceneB>();
        host->runFrames(100);
    }

    template <typename From, typename To>
    bool asksAfter(int seconds) {
        // Sets the age of the last advert and then reports the scene change directly. No scene is
        // switched; only the question to the video source is observed.
        main->adManager->lastCMTime = host->clock().epochSeconds() - seconds;
        video().asked = 0;
        main->callSceneChange(SceneClass::of<From>(), SceneClass::of<To>());
        return video().asked > 0;
    }
};

TEST_F(Interstitial, ComesOnlyOnLeavingAStageAfterThreeClearsAndTheSpacing) {
    clearStages(2);
    EXPECT_FALSE((asksAfter<GameScene, SelectScene>(1000)));
    clearStages(3);
    EXPECT_FALSE((asksAfter<SelectScene, GameScene>(1000)));
    EXPECT_FALSE((asksAfter<GameScene, TitleScene>(1000)));
    EXPECT_FALSE((asksAfter<StickerScene, SelectScene>(1000)));

    EXPECT_TRUE((asksAfter<GameScene, GameScene>(60))) << "a clear halves the spacing";
    clearStages(1);
    // The full spacing is 120 seconds, and a clear halves it to 60. At 59 it is still too early,
    // but that switch spends the clear, so 119 fails and only 120 will do.
    EXPECT_FALSE((asksAfter<GameScene, SelectScene>(59)));
    EXPECT_FALSE((asksAfter<GameScene, SelectScene>(119))) << "the early switch used the clear up";
    EXPECT_TRUE((asksAfter<GameScene, SelectScene>(120)));
}

TEST_F(Interstitial, AVideoHoldsTheSwitchAndRestartsTheSpacing) {
    switchWhenDue();
    ASSERT_EQ(video().plays, 1);
    EXPECT_FALSE(scenes().started());

    host->advance(30'000);
    // The callback is taken out before it is called, so the fake no longer counts as playing when
    // the result arrives.
    std::exchange(video().onEnd, nullptr)(VideoResult::VIDEO_FINISHED);
    // Zero after a 30-second video: the spacing is counted from its end, not its start.
    EXPECT_EQ(main->adManager->getLastInterSec(), 0);
    finishSwitch();
    EXPECT_EQ(video().plays, 1);
}

TEST_F(Interstitial, WithoutAVideoTheStaticOneHoldsTheSwitch) {
    video().inStock = false;
    // The static advert needs this gate open, while the video in the test above plays without it.
    openAdvertGate();
    switchWhenDue();
    ASSERT_TRUE(main->adManager->_is_disp_interAdMC());
    EXPECT_FALSE(scenes().started());
    EXPECT_EQ(main->children().back(), main->adManager->interAdMC);

    main->adManager->interAdMC->onClose();
    finishSwitch();
    EXPECT_FALSE(main->adManager->_is_disp_interAdMC());
}

TEST_F(Interstitial, NoneForAnAdvertFreeSave) {
    main->so->data["noad"] = "1";
    switchWhenDue();
    EXPECT_EQ(video().plays, 0);
    EXPECT_TRUE(scenes().started());
}

}  // namespace
}  // namespace pellimo

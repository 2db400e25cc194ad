/*
 * Steps a PopUpManager by hand through opening, queueing, stacking and closing. `Fading` is a bare
 * popup that fades and records being moved to the front or back, while `Dialog` runs on timeline
 * labels and has buttons. The tests count frames, because states, callbacks and button presses
 * change on particular steps.
 */
#include "frame/DialogPopUp.h"
#include "frame/PopUpManager.h"
#include "frame/ProbeScene.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

struct Fading final : PopUp {
    // The two numbers are seconds. At 24 frames a second, opening takes 0.43 * 24 = 10.32 frames,
    // so it ends on the 11th step, and closing takes 0.25 * 24 = 6.
    explicit Fading(Main& main) : PopUp(main, "NoAdPop", 0.43, 0.25) {}
    void toSaizenmen() override { places += "front "; }
    void call_toHaimen() override { places += "back "; }

    std::string places;
};

struct Dialog final : DialogPopUp {
    explicit Dialog(Main& main)
        : DialogPopUp(main, "LinePop",
                      {.closeButton = "_in._closeBtn", .openLabel = "open", .closeLabel = "close"}) {
        addButton(clip("_in._addBtn"), [this] { ++presses; });
    }

    int presses = 0;
};

class PopUps : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Built only after the base set-up, since it needs the launched game and its standing
        // scene.
        manager.emplace(*main, *scene<SceneA>());
        fading = &manager->regist<Fading>();
        dialog = &manager->regist<Dialog>();
        manager->_init();
    }

    void step(int count) {
        while (count--) {
            host->runFrames();
            // The probe scene's own loop is empty, so the manager has to be stepped here, once
            // after each frame.
            manager->play_loop();
        }
    }

    std::optional<PopUpManager> manager;
    Fading* fading = nullptr;
    Dialog* dialog = nullptr;
};

TEST_F(PopUps, FadeInWholeStepsAndCallBackAtEachCloseButASkippedOne) {
    int closes = 0;
    fading->setCallBackFunction([&] { ++closes; });
    // Skips the callback for one close only, hence the expected counts 0, 1, 2 over the three
    // rounds.
    fading->stickerShareGameSceneFlg = true;
    for (const int expected : {0, 1, 2}) {
        manager->openPopUp<Fading>();
        step(10);
        EXPECT_EQ(fading->stat, PopUp::STAT_OPENING);
        EXPECT_NEAR(fading->alpha(), 10 / 10.32, 1e-9);
        step(1);
        EXPECT_EQ(fading->stat, PopUp::STAT_OPENED);

        fading->_close();
        step(3);
        EXPECT_DOUBLE_EQ(fading->alpha(), 0.5);
        step(3);
        EXPECT_FALSE(fading->visible());
        EXPECT_EQ(closes, expected);
    }
}

TEST_F(PopUps, OneBehindKeepsItsPressUntilTheFrontOneStartsClosing) {
    manager->openPopUp<Dialog>();
    step(11);
    // The tap comes just before another popup covers the dialog. The press is kept for all 20
    // steps, delivered on the first step of the front one's closing, and not repeated.
    tap(dialog->clip("_in._addBtn"));
    manager->openPopUp<Fading>();
    step(20);
    EXPECT_EQ(dialog->presses, 0);
    fading->_close();
    step(1);
    EXPECT_EQ(dialog->presses, 1);
    step(5);
    EXPECT_EQ(dialog->presses, 1);
    EXPECT_EQ(fading->stat, PopUp::STAT_CLOSED);
}

TEST_F(PopUps, OneBehindShowsNoCloseButtonWhileAnotherStandsOverIt) {
    const MovieClip& close = dialog->clip("_in._closeBtn");
    manager->openPopUp<Dialog>();
    step(11);
    ASSERT_TRUE(close.visible());
    manager->openPopUp<Fading>();
    step(1);
    EXPECT_FALSE(close.visible());
    fading->_close();
    step(8);
    EXPECT_TRUE(close.visible());
}

TEST_F(PopUps, AQueuedOneWaitsForItsOwnGroupOnly) {
    struct Apart final : PopUp {
        explicit Apart(Main& main) : PopUp(main, "NoAdPop") {}
    };
    // Puts this popup in group 1, apart from the others. Its queued opening therefore goes ahead
    // while the dialog waits for `Fading`.
    manager->regist<Apart, 1>();
    manager->openPopUp<Fading>();
    manager->openYoyaku<Dialog>();
    manager->openYoyaku<Apart>();
    step(20);
    EXPECT_TRUE(manager->isActive_Pop<Apart>());
    EXPECT_TRUE(manager->isClosed_Pop<Dialog>());
    EXPECT_TRUE(manager->isExistYoyaku());
    EXPECT_EQ(fading->places, "front back ");

    fading->_close();
    // A popup that is closing counts as neither active nor closed, so the two answers are not
    // opposites.
    EXPECT_FALSE(manager->isActive_Group() || manager->isClosed_Group());
    step(1);
    // The queued dialog opens one step into the close, without waiting for the six steps of the
    // fade.
    EXPECT_TRUE(manager->isActive_Pop<Dialog>());
    EXPECT_FALSE(manager->isExistYoyaku());
}

TEST_F(PopUps, OneMayPauseTheEffectsWhileItIsOpen) {
    fading->setSeChudan(true);
    main->soundMaster->playSE("SE_MIZU");
    manager->openPopUp<Fading>();
    step(11);
    EXPECT_TRUE(host->speaker().playing().empty());
    fading->_close();
    step(6);
    // The effect was paused, not stopped, so it is playing again once the popup has closed.
    EXPECT_EQ(host->speaker().playing().size(), 1u);
}

TEST_F(PopUps, ADialogPlaysItsTimelineAndClosesByItsButtonEveryTime) {
    // The second round shows that the timeline and the close button are usable again after a full
    // close.
    for (int round = 0; round < 2; ++round) {
        manager->openPopUp<Dialog>();
        step(30);
        EXPECT_EQ(dialog->stat, PopUp::STAT_OPENED);
        EXPECT_EQ(dialog->currentFrame(), 10);
        tap(dialog->clip("_in._closeBtn"));
        step(1);
        // The button stops taking taps as soon as the close begins, so a second tap cannot start
        // another.
        EXPECT_FALSE(dialog->clip("_in._closeBtn").pointerChildren());
        step(30);
        EXPECT_EQ(dialog->stat, PopUp::STAT_CLOSED);
        EXPECT_EQ(dialog->currentFrame(), 21);
    }
}

}  // namespace
}  // namespace pellimo

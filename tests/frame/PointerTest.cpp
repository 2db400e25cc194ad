/*
 * Drives presses, moves and releases through the host and reads what the callbacks wrote into
 * `log`. The first fixture puts a square inside a holder, so a test can listen on the target, on
 * its parent or on both. The second registers the square with ButtonManager, which adds shrinking,
 * a sound and a minimum pause between taps. Callbacks run on a later frame, so the tests let a
 * frame pass before they compare the log.
 */
#include "frame/ButtonManager.h"
#include "frame/MyClickManager.h"
#include "frame/ProbeScene.h"
#include "frame/Tutility.h"
#include "platform/display/Bitmap.h"

namespace pellimo {
namespace {

constexpr Point kOn{300, 300};
constexpr Point kOff{600, 900};

/// A square of 100 units around `kOn`, inside a holder.
class Pointer : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        holder = &scene<SceneA>()->add<MovieClip>();
        square = &holder->add<MovieClip>();
        // The box is centred on the clip's origin, so once placed at `kOn` it covers 250 to 350 on
        // both axes, and `kOff` lies well outside.
        square->add<Shape>(std::make_shared<Box>(Rect{-50, -50, 100, 100}));
        square->setPosition(kOn);
    }

    MyClickManager& clicks() { return *main->myClickManager; }
    PointerCallback note(std::string word) {
        return [this, word] { log += word + ' '; };
    }
    std::string takeLog() { return std::exchange(log, {}); }

    MovieClip* holder = nullptr;
    MovieClip* square = nullptr;
    std::string log;
};

TEST_F(Pointer, CallbacksAreDeferredAndComeFromTheTargetUpwards) {
    clicks().addEventListenerDownUp(*holder, note("down"), note("up"));
    clicks().addEventListener(*square, note("click"));
    // The square already has its click callback, so this one is not taken and its word does not
    // turn up in the log.
    clicks().addEventListenerDown(*square, note("refused"));

    host->display().press(kOn);
    host->display().release(kOn);
    EXPECT_EQ(log, "");
    // The press and release are already queued, so they still reach the holder on the next frame.
    // The removal also covers the square inside it, which is why the later tap logs nothing.
    clicks().removeEventListenerAll(*holder);
    host->advance(1);
    EXPECT_EQ(takeLog(), "down click up ");
    tap(*square);
    EXPECT_EQ(log, "");
}

TEST_F(Pointer, AClickNeedsItsOwnPressAndNoRollOut) {
    clicks().addEventListener(*square, note("click"));
    clicks().addEventListenerOut(*square, note("out"));
    host->drag(kOff, kOn);
    EXPECT_EQ(log, "");

    host->press(kOn);
    // Leaving the square spoils the click for good: coming back before the release does not
    // restore it.
    for (const Point point : {kOff, kOn}) {
        host->runFrames();
        host->move(point);
    }
    host->release(kOn);
    host->runFrames(2);
    EXPECT_EQ(log, "out ");
}

TEST_F(Pointer, ADragReportsEveryFrameUntilASuspend) {
    std::vector<Point> seen;
    // The point is measured from the square that was hit, not from the listening holder: 320 - 300
    // = 20. Frames before the first move report nothing, the two after it report the same point,
    // and the suspend ends the drag.
    clicks().addEventListenerMove(*holder, [&](const PointerEvent& event) { seen.push_back(event.local); });
    host->press(kOn);
    host->runFrames(2);
    host->move(kOn + Point{20, -10});
    host->runFrames(2);
    host->deactivate();
    host->activate();
    host->runFrames(2);
    EXPECT_EQ(seen, std::vector(2, Point{20, -10}));
}

TEST_F(Pointer, KeysBelongToTheTargetAndOutliveItsCallbacks) {
    clicks().setKey(*holder, 7);
    clicks().setKey(*square, 8);
    clicks().removeEventListenerAll(*holder);
    EXPECT_FALSE(clicks().hitCheck(*square));

    clicks().addEventListener(
        *holder, [&](const PointerEvent& event) { log += std::to_string(clicks().getKey(event)); });
    tap(*square);
    // With its children closed to the pointer, the holder itself becomes the target and gives its
    // key 7. The tap before landed on the square and read 0, no longer 8. The disabled holder adds
    // nothing.
    holder->setPointerChildren(false);
    tap(*square);
    Tutility::toEnabled(*holder, false);
    tap(*square);
    EXPECT_EQ(log, "07");
}

TEST_F(Pointer, ADeadObjectGetsNoCallbackAndLosesItsRecord) {
    auto captured = std::make_shared<int>();
    clicks().addEventListenerDown(*square, [this, captured] { log += "down"; });
    clicks().addEventListenerMove(*square, note("drag"));
    // The press is queued while the square still exists, and the square goes before a frame can
    // deliver it.
    host->display().press(kOn + Point{0.5, 0.5});
    square->removeFromParent();
    host->display().runFrame();
    // Whatever that one frame still logged is dropped, since only the later frames have to be
    // silent.
    takeLog();

    host->runFrames(2);
    EXPECT_EQ(log, "");
    clicks().addEventListener(*holder, note("click"));
    // Only the test's own pointer is left, so by the time of the next registration the callback
    // and its capture have been released.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(Pointer, OnlyItsOwnKindHearsOfARollOverOrOfAReleaseWithoutAPress) {
    clicks().addEventListenerUP(*square, note("up"));
    clicks().addEventListenerOver(*square, note("over"));
    clicks().addEventListener(*holder, note("click"));
    host->drag(kOff, kOn);
    EXPECT_EQ(takeLog(), "over up ");

    // This silences the square's "up" but not its "over", and the click still reaches the holder.
    clicks().setClickFlg(*square, false);
    tap(*square);
    EXPECT_EQ(log, "over click ");
}

TEST_F(Pointer, APressShowsUntilItIsCancelled) {
    auto& lamp = holder->add<MovieClip>(host->library(), "NoAdPop");
    lamp.gotoAndStop(1);
    // Moves the square, the holder's first child, into the lamp so that a press at `kOn` hits it.
    lamp.addChild(holder->children().front());
    clicks().removeEventListener(*main);
    clicks().addEventListener2(lamp, note("click"));
    clicks().setDefaultMeido(lamp, -0.5);
    const ColorTransform atRest = lamp.colorTransform();
    host->press(kOn);
    EXPECT_EQ(lamp.currentFrame(), 2);
    EXPECT_NE(lamp.colorTransform(), atRest);
    EXPECT_TRUE(clicks().is_down(lamp));
    EXPECT_EQ(clicks().searchUpErrorMC(), nullptr);

    // Takes the lamp away from under the finger while it still counts as pressed, which is the
    // state searchUpErrorMC looks for.
    lamp.setX(5000);
    EXPECT_EQ(clicks().searchUpErrorMC(), &lamp);
    lamp.setX(0);
    // Cancelling restores both the frame and the colour, and the release that follows no longer
    // counts as a click.
    EXPECT_TRUE(clicks().downCancel(lamp));
    EXPECT_EQ(lamp.currentFrame(), 1);
    EXPECT_EQ(lamp.colorTransform(), atRest);
    host->release(kOn);
    host->runFrames(2);
    EXPECT_EQ(log, "");
}

class Button : public Pointer {
protected:
    void makeButton(PointerCallback handler) {
        main->buttonManager->addEventListenerDownUp(*square, std::move(handler), 0.9, 5);
    }
    void tapAfter(Milliseconds pause) {
        host->advance(pause);
        host->display().press(kOn);
        host->display().release(kOn);
    }
};

TEST_F(Button, ShrinksWithoutLosingTheFingerAtItsEdge) {
    square->setScaleX(-1);
    makeButton([&](const PointerEvent& event) { log += std::to_string(clicks().getKey(event)); });
    host->advance(100);
    // At 0.9 the half width falls from 50 to 45, so a finger at 48 is outside the shrunken square.
    // The tap must count all the same.
    const Point edge = kOn + Point{48, 48};
    host->press(edge);
    host->advance(90);
    // The scale is multiplied rather than set, so a mirrored button stays mirrored.
    EXPECT_DOUBLE_EQ(square->scaleX(), -0.9);
    host->release(edge);
    host->runFrames();
    EXPECT_EQ(square->scaleX(), -1);
    EXPECT_EQ(main->buttonManager->getTimeSa(*square), 90);

    host->advance(100);
    host->drag(kOn, kOff);
    EXPECT_EQ(square->scaleX(), -1);
    EXPECT_EQ(log, "5");
    // Two presses but one sound: the press that was dragged away is silent.
    EXPECT_EQ(timesPlayed("SE_BUTTON"), 1);
}

TEST_F(Button, RefusesAPressSoonAfterItsRegistrationOrTheLastAcceptedOne) {
    makeButton(note("tap"));
    // Counted from the registration, the taps come at 50, 110, 209, 210 and 270 ms. The one at 50
    // is too early, and 110 is accepted. 209 is 99 ms after that and refused, 210 is exactly 100
    // and accepted, and 270 is 60 after that and refused. A refused press does not restart the
    // wait, or 210 would fail too.
    for (const Milliseconds pause : {50, 60, 99, 1, 60}) tapAfter(pause);
    host->runFrames();
    EXPECT_EQ(log, "tap tap ");
}

TEST_F(Button, RegisteringAgainStartsAfreshEvenUnderTheFinger) {
    // The handler replaces its own registration while it runs, so the first tap logs nothing and
    // the second reaches the new handler with the default sound back.
    makeButton([&] { makeButton(note("second")); });
    main->buttonManager->changeSoundEfect(*square, "");
    tap(*square);
    EXPECT_EQ(timesPlayed("SE_BUTTON"), 0);
    tap(*square);
    EXPECT_EQ(log, "second ");
    EXPECT_EQ(timesPlayed("SE_BUTTON"), 1);

    host->advance(100);
    host->press(kOn);
    host->runFrames();
    makeButton(note("third"));
    EXPECT_EQ(square->scaleX(), 1);
    // The box and one more child: after three registrations, what the button adds is still there
    // only once.
    EXPECT_EQ(square->children().size(), 2u);
}

}  // namespace
}  // namespace pellimo

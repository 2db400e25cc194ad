/*
 * Sends touches to a headless host and compares the order in which presses, releases and frames
 * arrive. The listeners of both layers append to one string, where the system layer's entries
 * carry a prefix and only the app's frames are noted. Events wait in the host until a frame lets
 * them through, so the log depends on when the frames run.
 */
#include <gmock/gmock.h>

#include "host/headless/HeadlessHost.h"
#include "platform/display/Bitmap.h"

namespace pellimo {
namespace {

/// Logs the presses, releases and frames of the app, and the presses and releases of a 100-unit square on
/// the system layer.
class FingerTest : public testing::Test {
protected:
    FingerTest() {
        host.display().showAll({640, 1120});
        listen(host.display(), {640, 1120}, "");
        listen(host.systemLayer(), {100, 100}, "system-");
        listeners.push_back(host.display().enterFrame.connect([this] { log += "frame "; }));
    }

    // The bitmap has an empty draw list but a size, which gives the pointer something to hit.
    void listen(Display& display, Size size, const std::string& prefix) {
        Container& target = display.root().add<Container>();
        target.add<Bitmap>(std::make_shared<BitmapData>(size, DrawList()));
        listeners.push_back(target.pointer.connect([this, prefix](const PointerEvent& event) {
            if (event.type == PointerEvent::Type::Press) log += prefix + "press ";
            if (event.type == PointerEvent::Type::Release) log += prefix + "release ";
        }));
    }

    // Outside the 100-unit square, so only the app is under it. The other point lies on both
    // layers, where the system layer comes first.
    static constexpr Point kOnApp{300, 300};
    static constexpr Point kOnSystem{90, 90};
    HeadlessHost host;
    std::string log;
    // Declared last and so destroyed first: the callbacks are disconnected while the log and the
    // host still exist.
    std::vector<Subscription> listeners;
};

TEST_F(FingerTest, EachEventOfADoubleTapWithinOneFrameGetsAFrameOfItsOwn) {
    for (int tap = 0; tap < 2; ++tap) {
        host.press(kOnApp);
        host.release(kOnApp);
    }
    // The first press arrives at once; the three events behind it each wait for another frame.
    host.runFrames(4);
    EXPECT_EQ(log, "press frame release frame press frame release frame ");
}

TEST_F(FingerTest, AFrameInTheMillisecondOfThePressHasNotSeenIt) {
    host.press(kOnApp);
    host.release(kOnApp);
    // This frame runs without any time having passed since the press, so it does not free the
    // release. The frame after it does.
    host.phone().runFrame();
    host.runFrames();
    EXPECT_EQ(log, "press frame frame release ");
}

TEST_F(FingerTest, ATouchStaysWithTheLayerThatItBeganOn) {
    host.press(kOnApp);
    host.runFrames();
    // The finger lifts over the system square, but the app took the press and so gets the release.
    host.release(kOnSystem);
    EXPECT_EQ(log, "press frame release ");

    log.clear();
    // With the app's frames off, touches on the system layer must still get through.
    host.display().setFrameRate(0);
    host.tap(kOnSystem);
    // The drag ends outside the square. The app must not get its end, as the touch began on the
    // system layer.
    host.drag(kOnSystem, kOnApp);
    EXPECT_EQ(log, "system-press system-release system-press ");
}

}  // namespace
}  // namespace pellimo

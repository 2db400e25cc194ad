/*
 * Plays the cover's timeline in two halves, from close to hold and from open to the end, where a
 * frame script calls leave. The caller polls closed and then calls hold; otherwise the timeline
 * runs on and the cover removes itself.
 */
#include "frame/Loading.h"

#include "frame/MyFuncs.h"

namespace pellimo {
namespace {

constexpr int kStartFrame = 2;
constexpr int kSwapFrame = 10;
constexpr int kHoldFrame = 11;
constexpr int kEndFrame = 17;

constexpr int kPlainFace = 1;
constexpr int kAdvertFace = 2;

}  // namespace

Loading::Loading(Library& library) : MovieClip(library, "Loading") {
    stop();
    setVisible(false);
    setPointerChildren(false);
    face_.gotoAndStop(kPlainFace);
    addFrameScript(kEndFrame, [this] { leave(); });
}

void Loading::close(bool announceAdvert) {
    setVisible(true);
    gotoAndPlay(kStartFrame);
    face_.gotoAndStop(announceAdvert ? kAdvertFace : kPlainFace);
    figure_.setVisible(!announceAdvert);
    if (announceAdvert) {
        notice_.gotoAndPlay(kStartFrame);
    } else {
        figure_.gotoAndPlay(kStartFrame);
        walk_.gotoAndPlay(1);
    }
}

bool Loading::closed() const {
    // Frame 9 is too early and frame 10 is enough; the answer stays true through holding and
    // opening.
    return currentFrame() >= kSwapFrame;
}

void Loading::hold() {
    gotoAndStop(kHoldFrame);
}

void Loading::open() {
    gotoAndPlay(kHoldFrame);
}

void Loading::leave() {
    stop();
    // The nested clips run on timelines of their own, so stopping the cover alone would leave them
    // playing.
    figure_.gotoAndStop(1);
    walk_.gotoAndStop(1);
    MyFuncs::childStop(*this);
    removeFromParent();
}

}  // namespace pellimo

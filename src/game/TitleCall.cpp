/*
 * Runs the title card and turns its arrival at the label "START" into a signal that step() gives
 * once. The constructor rewinds the card to frame 1 and fills in its texts and motif only when it
 * is to be seen.
 */
#include "game/TitleCall.h"

#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "frame/Tables.h"
#include "frame/Tutility.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/timeline/ClipDefinition.h"

namespace pellimo {
namespace {

constexpr Point kPosition{0, -150};

}  // namespace

TitleCall::TitleCall(Main& main, MovieClip& titleCallMC, int stageNo, bool shown)
    : titleCallMC(titleCallMC), startFrame_(titleCallMC.definition().frameOf("START").value()) {
    titleCallMC.gotoAndStop(1);
    titleCallMC.setVisible(shown);
    if (shown) fill(main, stageNo);
}

void TitleCall::fill(Main& main, int stageNo) {
    titleCallMC.setPosition(kPosition);
    Tutility::toEnabled(titleCallMC, false);
    titleCallMC.textField("titleText._noText").setText(MyUtil::Han2Zen(std::to_string(stageNo)) + "日目");
    titleCallMC.textField("titleText._titleText").setText(main._tables->getStageName(stageNo));
    MovieClip& motif = titleCallMC.clip("motif");
    motif.removeChildren();
    motif.addChild(
        Bitmap::centred(main.bitmapDataMaster->getTitleMotifBmp(main._tables->getStageTag(stageNo))));
}

bool TitleCall::step() {
    // Calling play() on each step also undoes freeze(). A hidden card gets its push on frame 1 and
    // then runs on by itself.
    if (onShow() || titleCallMC.currentFrame() == 1) titleCallMC.play();
    // An unseen card runs on under an advert, so the label itself may pass between two steps.
    if (started_ || titleCallMC.currentFrame() < startFrame_) return false;
    started_ = true;
    return true;
}

void TitleCall::freeze() {
    if (onShow()) titleCallMC.stop();
}

bool TitleCall::onShow() const {
    // A visible card counts as finished on its last frame; a hidden one is not on show at all, so
    // over() turns true for it as soon as it has started.
    return titleCallMC.visible() && !titleCallMC.onLastFrame();
}

bool TitleCall::over() const {
    return started_ && !onShow();
}

}  // namespace pellimo

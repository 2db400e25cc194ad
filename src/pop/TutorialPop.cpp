/*
 * Plays the lesson from its start at each opening, and brings up OK when a step finds it on its
 * last frame.
 */
#include "pop/TutorialPop.h"

#include "frame/Main.h"
#include "sound/SoundMaster.h"

namespace pellimo {

TutorialPop::TutorialPop(Main& main)
    : DialogPopUp(main, "TutorialPop",
                  {.closeButton = "_in._okBtn",
                   .openLabel = "open",
                   .closeLabel = "close",
                   .openedFrame = 20,
                   .closedFrame = 31}) {
    okBtn.setVisible(false);
}

void TutorialPop::_open() {
    DialogPopUp::_open();
    lesson_.gotoAndPlay("start");
    onOkBtnFlg = false;
    main.soundMaster->playSE("SE_BUTTON");
}

void TutorialPop::_close() {
    DialogPopUp::_close();
    // Any call that closes the popup counts as a press of OK.
    onOkBtnFlg = true;
}

void TutorialPop::openStep() {
    // A prefix test, so labels with different endings can share the sound.
    if (lesson_.currentLabel().starts_with("SE_PYUI")) main.soundMaster->playSE("SE_PYUI");
    if (lesson_.onLastFrame()) okBtn.setVisible(true);
}

}  // namespace pellimo

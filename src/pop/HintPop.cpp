/*
 * Rebuilds the row of hint boxes on each opening, and again through the callback given to
 * `unlock_`. Pressing a locked box hands `unlock_` a reward that sets the saved flag of that hint,
 * and openStep keeps `unlock_` running.
 */
#include "pop/HintPop.h"

#include "ads/AdManager.h"
#include "ads/InterAdMC.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/Tables.h"
#include "platform/display/TextField.h"
#include "save/Pro.h"

namespace pellimo {
namespace {

constexpr int kLockedFrame = 1;
constexpr int kUnlockedFrame = 2;

}  // namespace

HintPop::HintPop(Main& main)
    : DialogPopUp(main, "HintPop", {.closeButton = "_in._closeBtn", .seconds = 1}),
      unlock_(main, clip("popDummy"), [this] { buildBoxes(); }) {}

void HintPop::_open() {
    DialogPopUp::_open();
    stageNo = main.pro->getStageSelectNo();
    saveKanriNo = main._tables->getSaveKanriNo(stageNo);
    buildBoxes();
}

void HintPop::openStep() {
    unlock_.play_loop();
}

void HintPop::buildBoxes() {
    // Boxes show up to and including the first locked hint. With three hints and only the first
    // unlocked, box 1 is readable, box 2 carries the offer and box 3 is hidden.
    bool lockedOneShown = false;
    for (int hintNo = 1; hintNo <= Pro::kHintsPerStage; ++hintNo) {
        MovieClip& box = clip("_in._hint" + std::to_string(hintNo) + "Btn");
        // An unlocked box gets no button, so the offer left by an earlier run has to be taken off
        // here.
        main.buttonManager->removeEventListenerAll(box);
        box.setVisible(!lockedOneShown && hintNo <= main._tables->getHintNum(stageNo));
        if (!box.visible()) continue;
        lockedOneShown = !main.pro->getHintKaihoFlg(saveKanriNo, hintNo);
        showBox(box, hintNo, !lockedOneShown);
    }
}

void HintPop::showBox(MovieClip& box, int hintNo, bool unlocked) {
    box.gotoAndStop(unlocked ? kUnlockedFrame : kLockedFrame);
    box.textField("_noText").setText(unlocked ? "ヒント " + std::to_string(hintNo) : "");
    box.textField("_hintText").setText(unlocked ? main._tables->getHintContent(stageNo, hintNo) : "");
    if (!unlocked) addButton(box, [this, hintNo] { offer(hintNo); });
}

void HintPop::offer(int hintNo) {
    // Slot and number are copied, so the reward goes to the hint that was pressed even if the
    // popup has moved to another stage since.
    unlock_.offer([&main = main, saveSlot = saveKanriNo, hintNo] {
        main.pro->setHintKaihoFlg(saveSlot, hintNo);
        // A player who has just sat through a video is spared an interstitial for a while.
        main.adManager->interAdMC->timeReset();
    });
}

}  // namespace pellimo

/*
 * Shows either the offer or the hint, depending on the saved state of the sticker. Opening writes
 * both texts in advance, and checkHintBox, which is also the callback of `video_`, only switches
 * what is visible.
 */
#include "pop/StickerHintPop.h"

#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "frame/Tables.h"
#include "platform/display/TextField.h"
#include "save/Pro.h"

namespace pellimo {

StickerHintPop::StickerHintPop(Main& main)
    : DialogPopUp(main, "StickerHintPop",
                  {.closeButton = "_in._closeBtn", .closeButtonScale = 1, .seconds = 1}) {
    addButton(_hintBtn, [this] { offerHint(); });
}

void StickerHintPop::_open() {
    DialogPopUp::_open();
    textField("_in._noTxt").setText(Pro::hoseiStickerNo(_stickerNo));
    _hintTxt.setText(main._tables->getStickerHint(_stickerNo));
    _stageTxt.setText(MyUtil::twoDigits(main._tables->getStickerStageNo(_stickerNo)) + "日目");
    checkHintBox();
}

void StickerHintPop::offerHint() {
    // The number is copied, so the hint unlocked is the one offered even if `_stickerNo` changes
    // meanwhile.
    video_.offer([&main = main, stickerNo = _stickerNo] { main.pro->setStickerHintKaiho(stickerNo); });
}

void StickerHintPop::checkHintBox() {
    // Only this exact state reveals the hint; every other one shows the offer.
    const bool unlocked = main.pro->getStickerStat(_stickerNo) == StickerStat::HintUnlocked;
    _hintTxt.setVisible(unlocked);
    _stageTxt.setVisible(unlocked);
    _hintBtn.setVisible(!unlocked);
    _textMC.setVisible(!unlocked);
}

}  // namespace pellimo

/*
 * Builds the common part of a result screen and holds it still until it is wanted. The constructor
 * hides the title, the buttons and the sticker frame; `setPicture` and `setSticker` fill in the
 * content, and `startTitleLogoAnim` then shows the title and sets the clips running. The buttons
 * stay hidden until `showButtons(true)`.
 */
#include "game/StageResultBase.h"

#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/PictureHolder.h"
#include "frame/Tutility.h"
#include "platform/display/TextField.h"
#include "platform/timeline/Library.h"
#include "save/Pro.h"

namespace pellimo {

StageResultBase::StageResultBase(Main& main, std::string_view symbol,
                                 std::initializer_list<std::string_view> buttons)
    : MovieClip(main.platform.library, symbol), main(main) {
    for (const std::string_view name : buttons) buttons_.push_back(&clip(name));
    showButtons(false);
    setTitle(titleMC);
    setSh(shMC);
    Tutility::_stopAllClips(stickerWakuMC);
    stickerWakuMC.setVisible(false);
}

void StageResultBase::setTitle(MovieClip& title) const {
    setEffect(title);
    title.setVisible(false);
    lift(title);
}

void StageResultBase::setSh(MovieClip& frame) {
    Tutility::toEnabled(frame, false);
}

void StageResultBase::setEffect(MovieClip& effect) {
    Tutility::toEnabled(effect, false);
    effect.gotoAndStop(2);
    // Done after the jump, so that it also reaches the clips that stand on frame 2.
    Tutility::_stopAllClips(effect);
}

void StageResultBase::lift(MovieClip& child) const {
    // The shift adds up, so a child must be lifted only once.
    child.setY(child.y() - main.pro->topSa());
}

void StageResultBase::setPicture(std::string_view symbol) {
    MovieClip& holder = shMC.clip("_in");
    // When the library gives no picture, the holder stays as it is. A second picture would join
    // the first, not replace it.
    if (auto picture = main.platform.library.create(symbol)) holder.addChild(std::move(picture));
    Tutility::_stopAllClips(holder);
}

void StageResultBase::setSticker(int stickerNo) {
    stickerWakuMC.setVisible(true);
    // The text shows the number as `hoseiStickerNo` gives it, while the picture is looked up by
    // the number as passed.
    stickerWakuMC.textField("_noMC._noTxt").setText(Pro::hoseiStickerNo(stickerNo));
    PictureHolder(stickerWakuMC.clip("_stickerMC._in")).show(main.bitmapDataMaster->getStickerBmp(stickerNo));
}

void StageResultBase::startTitleLogoAnim(std::string_view) {
    titleMC.setVisible(true);
    Tutility::_playAllClips(titleMC);
    Tutility::_playAllClips(shMC.clip("_in"));
    Tutility::_playAllClips(stickerWakuMC);
}

void StageResultBase::showButtons(bool visible) {
    for (MovieClip* button : buttons_) button->setVisible(visible);
}

}  // namespace pellimo

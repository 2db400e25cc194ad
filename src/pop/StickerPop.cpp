/*
 * Shows one sticker as a card and slides to its neighbours in a list. The list and `_stickerNo`
 * are set before opening, which finds the position to browse from. play_loop then either advances
 * a running slide or acts on a press. A slide moves the old and the new card together, after which
 * the main card takes over the new sticker.
 */
#include "pop/StickerPop.h"

#include <algorithm>

#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/Tables.h"
#include "frame/Tutility.h"
#include "save/Pro.h"

namespace pellimo {
namespace {

/// How far to the side an incoming card starts.
constexpr double kSlideStartX = 690;
constexpr double kSlideSeconds = 0.5;

}  // namespace

StickerPop::StickerPop(Main& main) : PopUp(main, "StickerPop", 1, 1, FADE_TYPE_CANCEL) {
    latchButton(_closeAreaMC, kClose, 1);
    latchButton(_leftBtn, kPrevious);
    latchButton(_rightBtn, kNext);
    latchButton(clip("_in._shareBtn"), kShare);
}

void StickerPop::setStickerArr() {
    STICKER_NO_ARR.clear();
    for (int stickerNo = 1; stickerNo <= main._tables->getStickerMax(); ++stickerNo)
        if (isObtained(main.pro->getStickerStat(stickerNo))) STICKER_NO_ARR.push_back(stickerNo);
}

void StickerPop::_open() {
    PopUp::_open();
    Tutility::toEnabled(_closeAreaMC, true);
    gotoAndPlay("POP_OPEN");
    _stickerNextInMC.animEnd();
    _stickerPopInMC.setSticker(_stickerNo);
    const auto found = std::ranges::find(STICKER_NO_ARR, _stickerNo);
    // A sticker missing from the list is still shown, but browsing then counts from the first
    // entry.
    stickerIndex = found == STICKER_NO_ARR.end() ? 0 : int(found - STICKER_NO_ARR.begin());
    showArrows();
}

void StickerPop::_close() {
    PopUp::_close();
    Tutility::toEnabled(_closeAreaMC, false);
    gotoAndPlay("POP_CLOSE");
    _stickerNextInMC.animEnd();
}

void StickerPop::_remove() {
    main.buttonManager->removeEventListenerAll(*this);
    PopUp::_remove();
}

void StickerPop::play_loop() {
    PopUp::play_loop();
    // Taken before the checks below, so a press made during an animation or a slide is discarded,
    // not acted on afterwards.
    const int pressed = takeButton();
    if (!_isActive() || isPlaying()) return;
    if (slide_) return stepSlide();
    switch (pressed) {
        case kClose: _close(); break;
        case kPrevious: browse(-1); break;
        case kNext: browse(+1); break;
        case kShare: openShareFlg = _stickerNo; break;
    }
}

int StickerPop::moveCntMax() const {
    // Length of a slide in steps, rounded down: 30 frames a second give 30 * 0.5 = 15.
    return int(main.fps * kSlideSeconds);
}

void StickerPop::showArrows() {
    _leftBtn.setVisible(hasSticker(stickerIndex - 1));
    _rightBtn.setVisible(hasSticker(stickerIndex + 1));
}

void StickerPop::browse(int direction) {
    if (!hasSticker(stickerIndex + direction)) return;
    stickerIndex += direction;
    // The number changes as the slide starts, while the main card keeps its old sticker until the
    // end.
    _stickerNo = moveNo = STICKER_NO_ARR[stickerIndex];
    moveCheckFlg = true;
    _stickerNextInMC.setSticker(_stickerNo);
    _stickerNextInMC.art.setX(direction * kSlideStartX);
    // The speed is the distance divided by the steps. With `cardX_` at 0 and 15 steps, the next
    // card starts at 690 and moves by -46, the previous one starts at -690 and moves by 46.
    slide_ = Slide{(cardX_ - _stickerNextInMC.art.x()) / moveCntMax()};
    showArrows();
}

void StickerPop::stepSlide() {
    for (auto* card : {&_stickerPopInMC.art, &_stickerNextInMC.art})
        card->setX(card->x() + slide_->moveSpeedX);
    if (++slide_->moveCnt < moveCntMax()) return;
    // The incoming card has now reached `cardX_`, so the main card takes its sticker and its
    // place, ready for the next slide.
    _stickerPopInMC.setSticker(_stickerNo);
    _stickerPopInMC.art.setX(cardX_);
    _stickerNextInMC.animEnd();
    slide_.reset();
}

}  // namespace pellimo

/*
 * Gives the slots their sticker numbers and touch handlers, and moves them between their waiting,
 * appearing and finished states. setFirstStat() must run first, because it counts the filled slots
 * on which listEnd() relies. A tap is only noted in stickerPopCallFlg for the album.
 */
#include "screens/StickerListMC.h"

#include <algorithm>

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/Tables.h"

namespace pellimo {
namespace {

constexpr int ONE_LINE_MAX = 4;
constexpr double kPressScale = 0.9;

}  // namespace

StickerListMC::StickerListMC(Main& main) : MovieClip(main.platform.library, "StickerListMC"), main_(main) {
    for (int slotNo = 1; slotNo <= ONE_LIST_STICKER_MAX; ++slotNo)
        slots_.emplace_back(main, clip("_stickerMC" + std::to_string(slotNo)));
}

void StickerListMC::setFirstStat(int listNo) {
    const int before = (listNo - 1) * ONE_LIST_STICKER_MAX;
    // With 40 stickers, page 3 has 32 before it and fills 8 slots.
    filled_ = std::clamp(main_._tables->getStickerMax() - before, 0, ONE_LIST_STICKER_MAX);
    for (int slotNo = 1; slotNo <= filled_; ++slotNo) {
        slot(slotNo).setNo(before + slotNo);
        listenTo(slot(slotNo));
    }
}

void StickerListMC::listenTo(StickerMC& slot) {
    slot.art.setPointerChildren(false);
    main_.myClickManager->addEventListenerDownUp(
        slot.art, [&slot] { slot.scaleChange(kPressScale); },
        [this, &slot] {
            stickerPopCallFlg = slot.getStickerNo();
            slot.scaleChange(1);
            slot.checknewMark();
        });
    main_.myClickManager->addEventListenerOut(slot.art, [&slot] { slot.scaleChange(1); });
}

void StickerListMC::listEnd() {
    for (int slotNo = filled_ + 1; slotNo <= ONE_LIST_STICKER_MAX; ++slotNo)
        slot(slotNo).art.setVisible(false);

    // Measured before the loop, which may move slots 1 and 2 themselves when fewer than four slots
    // are filled.
    const double spacing = slot(2).art.x() - slot(1).art.x();
    const int inLastRow = filled_ % ONE_LINE_MAX;
    // With 14 filled, slots 13 and 14 go to -0.5 and 0.5 times the spacing.
    for (int column = 0; column < inLastRow; ++column)
        slot(filled_ - inLastRow + column + 1).art.setX((column - (inLastRow - 1) / 2.0) * spacing);
}

void StickerListMC::startAnimSticker(int slotNo) {
    // The picture has to be there before the slot starts to appear.
    slot(slotNo).showPicture();
    slot(slotNo).art.gotoAndPlay("ANIM_START");
}

void StickerListMC::standByAnimSticker() {
    for (auto& slot : slots_) slot.art.gotoAndStop("ANIM_START");
}

void StickerListMC::showStickers() {
    for (auto& slot : slots_) {
        slot.showPicture();
        slot.art.gotoAndStop("ANIM_END");
    }
}

}  // namespace pellimo

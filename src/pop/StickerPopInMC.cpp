/*
 * Fills one card's art from the tables and the bitmap store; a further call reuses the same clip
 * for another sticker.
 */
#include "pop/StickerPopInMC.h"

#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/Tables.h"
#include "platform/display/TextField.h"
#include "save/Pro.h"

namespace pellimo {
namespace {

constexpr int kStars = 3;
constexpr int kUnlitFrame = 1;
constexpr int kLitFrame = 2;

}  // namespace

void StickerPopInMC::setSticker(int newStickerNo) {
    stickerNo = newStickerNo;
    art.setVisible(true);
    art.textField("_in._nameTxt").setText(main_._tables->getStickerName(stickerNo));
    art.textField("_in._noTxt").setText(Pro::hoseiStickerNo(stickerNo));
    picture_.show(main_.bitmapDataMaster->getStickerBmp(stickerNo));

    const int rarity = main_._tables->getStickerRarity(stickerNo);
    // A rarity outside 1 to 3 leaves the stars on the frames they already had.
    if (rarity < 1 || rarity > kStars) return;
    // With rarity 2, stars 1 and 2 go to frame 2 and star 3 to frame 1.
    for (int star = 1; star <= kStars; ++star)
        art.clip("_in._rareDisp._star" + std::to_string(star))
            .gotoAndStop(star <= rarity ? kLitFrame : kUnlitFrame);
}

}  // namespace pellimo

/*
 * Chooses between picture and silhouette in setNo(), and makes the chosen one at the first
 * showPicture() after that.
 */
#include "screens/StickerMC.h"

#include <utility>

#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "platform/display/TextField.h"
#include "save/Pro.h"

namespace pellimo {

void StickerMC::setNo(int newStickerNo) {
    stickerNo = newStickerNo;
    art.textField("_in._noTxt").setText(Pro::hoseiStickerNo(stickerNo));

    const StickerStat stat = main_.pro->getStickerStat(stickerNo);
    _stickerMC.setVisible(isObtained(stat));
    _dotStickerMC.setVisible(!isObtained(stat));
    newMarkMC.setVisible(stat == StickerStat::New);
    obtained_ = isObtained(stat);
    pictured_ = false;
}

void StickerMC::showPicture() {
    // The number is tested first, so an unused slot is not marked as pictured.
    if (stickerNo == 0 || std::exchange(pictured_, true)) return;
    if (obtained_)
        picture_.show(main_.bitmapDataMaster->getStickerBmp(stickerNo));
    else
        silhouette_.show(main_.bitmapDataMaster->getDotStickerBmp(stickerNo));
}

void StickerMC::scaleChange(double scale) {
    // Only one of the two is visible, so both can take the scale.
    _stickerMC.setScale(scale);
    _dotStickerMC.setScale(scale);
}

void StickerMC::checknewMark() {
    // The visible mark serves as the flag, so further calls do not record the sticker again.
    if (!newMarkMC.visible()) return;
    newMarkMC.setVisible(false);
    main_.pro->setStickerStatWatch(stickerNo);
}

}  // namespace pellimo

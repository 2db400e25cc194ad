#pragma once

#include <vector>

#include "screens/StickerMC.h"

namespace pellimo {

/// A page of the album: four rows of four slots, counted from 1.
class StickerListMC final : public MovieClip {
public:
    static constexpr int ONE_LIST_STICKER_MAX = 16;

    explicit StickerListMC(Main& main);

    /// Fills the slots with the stickers of that page. They wait unseen for their turn to appear.
    void setFirstStat(int listNo);
    /// For the last page: hides the slots left over, and centres a row that is not full.
    void listEnd();

    void startAnimSticker(int slotNo);
    void standByAnimSticker();
    /// Shows every slot at once.
    void showStickers();
    void checkNewMark(int slotNo) { slot(slotNo).checknewMark(); }

    /// The sticker tapped last, for the album to take and clear; 0 for none.
    int stickerPopCallFlg = 0;

private:
    StickerMC& slot(int slotNo) { return slots_.at(slotNo - 1); }
    void listenTo(StickerMC& slot);

    Main& main_;
    std::vector<StickerMC> slots_;
    /// How many of the slots hold a sticker.
    int filled_ = 0;
};

}  // namespace pellimo

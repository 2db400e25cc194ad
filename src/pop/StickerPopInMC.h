#pragma once

#include "frame/PictureHolder.h"
#include "platform/display/MovieClip.h"

namespace pellimo {

class Main;

/// A card of the sticker viewer: the sticker's picture, title and number, and a lit star for each grade of
/// its rarity.
class StickerPopInMC {
public:
    StickerPopInMC(Main& main, MovieClip& placed) : art(placed), main_(main) {}

    /// Shows the card with that sticker on it.
    void setSticker(int stickerNo);
    int getStickerNo() const { return stickerNo; }
    /// Puts the card away.
    void animEnd() { art.setVisible(false); }

    MovieClip& art;

private:
    Main& main_;
    PictureHolder picture_{art.clip("_in._stickerMC")};
    int stickerNo = 0;
};

}  // namespace pellimo

#pragma once

#include "frame/PictureHolder.h"
#include "platform/display/MovieClip.h"

namespace pellimo {

class Main;

/// One sticker's slot in the album: its number under its picture if it is won, or else under its silhouette.
class StickerMC {
public:
    StickerMC(Main& main, MovieClip& placed) : art(placed), main_(main) {}

    /// Numbers the slot; its picture is made only when it is first seen, since making the pictures of all
    /// the pages would hold up the opening of the album.
    void setNo(int stickerNo);
    void showPicture();
    int getStickerNo() const { return stickerNo; }
    /// Scales the picture alone, for a press.
    void scaleChange(double scale);
    /// If the sticker is marked as new, takes the mark away and records the sticker as seen.
    void checknewMark();

    MovieClip& art;

private:
    Main& main_;
    MovieClip& _stickerMC = art.clip("_in._stickerMC");
    MovieClip& _dotStickerMC = art.clip("_in._dotStickerMC");
    MovieClip& newMarkMC = art.clip("_in._newMarkMC");
    PictureHolder picture_{_stickerMC.clip("_in")};
    PictureHolder silhouette_{_dotStickerMC.clip("_in")};
    int stickerNo = 0;
    bool obtained_ = false;
    bool pictured_ = false;
};

}  // namespace pellimo

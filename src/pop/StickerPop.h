#pragma once

#include <optional>
#include <vector>

#include "frame/PopUp.h"
#include "pop/StickerPopInMC.h"

namespace pellimo {

/// The sticker viewer, used by the album and by the result popup. It shows one won sticker as a card and
/// browses a list of them. It changes no progress: its owner reads and clears the requests below.
class StickerPop final : public PopUp {
public:
    explicit StickerPop(Main& main);

    /// The stickers to browse: those given, or all that the player has won.
    void setStickerArr(std::vector<int> stickerNos) { STICKER_NO_ARR = std::move(stickerNos); }
    void setStickerArr();

    void _open() override;
    void _close() override;
    void _remove() override;
    void play_loop() override;

    /// The sticker to show at the next opening; while open, the one that is shown or sliding in.
    int _stickerNo = 1;
    /// The sticker just browsed to, 0 for none, and that it has now been seen.
    int moveNo = 0;
    bool moveCheckFlg = false;
    /// The sticker that the player wants to share; 0 for none.
    int openShareFlg = 0;

private:
    enum Button { kClose = 1, kPrevious, kNext, kShare };
    struct Slide {
        double moveSpeedX;
        int moveCnt = 0;
    };

    bool hasSticker(int index) const { return index >= 0 && index < std::ssize(STICKER_NO_ARR); }
    int moveCntMax() const;
    void showArrows();
    void browse(int direction);
    void stepSlide();

    MovieClip& _closeAreaMC = clip("_in._closeAreaMC");
    MovieClip& _leftBtn = clip("_in._leftBtn");
    MovieClip& _rightBtn = clip("_in._rightBtn");
    StickerPopInMC _stickerPopInMC{main, clip("_in._stickerPopInMC")};
    StickerPopInMC _stickerNextInMC{main, clip("_in._stickerNextInMC")};
    const double cardX_ = _stickerPopInMC.art.x();

    std::vector<int> STICKER_NO_ARR;
    /// The shown sticker's place in the list, from 0.
    int stickerIndex = 0;
    std::optional<Slide> slide_;
};

}  // namespace pellimo

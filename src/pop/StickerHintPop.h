#pragma once

#include "frame/DialogPopUp.h"
#include "pop/VideoUnlock.h"

namespace pellimo {

/// What the album shows for a sticker that is not won yet: the offer of a hint for a video or, once that has
/// been watched, the hint and the stage that it is about.
class StickerHintPop final : public DialogPopUp {
public:
    explicit StickerHintPop(Main& main);

    void _open() override;

    /// The sticker to show at the next opening.
    int _stickerNo = 1;

private:
    void openStep() override { video_.play_loop(); }
    void offerHint();
    void checkHintBox();

    MovieClip& _hintBtn = clip("_in._hintBtn");
    MovieClip& _textMC = clip("_in._textMC");
    TextField& _hintTxt = textField("_in._hintTxt");
    TextField& _stageTxt = textField("_in._stageTxt");
    VideoUnlock video_{main, clip("popDummy"), [this] { checkHintBox(); }};
};

}  // namespace pellimo

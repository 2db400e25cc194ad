#pragma once

#include "frame/DialogPopUp.h"

namespace pellimo {

/// Asks whether the player will watch a video to unlock a hint.
class KaihoPop final : public DialogPopUp {
public:
    explicit KaihoPop(Main& main);

    void changeAdBtnEnabled(bool enabled);

    /// The watch button was pressed; the owner clears it.
    bool adFlg = false;

private:
    MovieClip& _adBtn = clip("_in._adBtn");
};

}  // namespace pellimo

#pragma once

#include "frame/DialogPopUp.h"

namespace pellimo {

/// Asks whether the player will watch a video to unlock a hint.
class KaihoPop final : public DialogPopUp {
public:
    explicit KaihoPop(Main& main);

    /// The watch button was pressed; the owner clears it.
    bool adFlg = false;
};

}  // namespace pellimo

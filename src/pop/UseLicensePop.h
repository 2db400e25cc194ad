#pragma once

#include "frame/DialogPopUp.h"

namespace pellimo {

/// The page that names the libraries, the font and the sound font. Its text is part of its art.
class UseLicensePop final : public DialogPopUp {
public:
    explicit UseLicensePop(Main& main)
        : DialogPopUp(main, "UseLicensePop", {.closeButton = "_in._closeBtn", .forgetsPress = true}) {}
};

}  // namespace pellimo

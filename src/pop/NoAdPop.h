#pragma once

#include "frame/DialogPopUp.h"

namespace pellimo {

/// Says that no video is ready.
class NoAdPop final : public DialogPopUp {
public:
    explicit NoAdPop(Main& main)
        : DialogPopUp(main, "NoAdPop",
                      {.closeButton = "_in._closeBtn", .closeButtonScale = 1, .seconds = 1}) {}
};

}  // namespace pellimo

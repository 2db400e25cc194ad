#pragma once

#include "frame/DialogPopUp.h"

namespace pellimo {

/// The notice that congratulates the player on having cleared every stage.
class KokutiPop final : public DialogPopUp {
public:
    explicit KokutiPop(Main& main);

    void _open() override;
};

}  // namespace pellimo

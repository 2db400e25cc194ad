#pragma once

#include "frame/DialogPopUp.h"

namespace pellimo {

class ItemMC;

/// Shows the item that the player has just found, until OK is pressed.
class ItemGetPop final : public DialogPopUp {
public:
    explicit ItemGetPop(Main& main);

    /// The item of the next opening. `onOk` is called once, as the closing begins.
    void showItem(std::string_view stageTag, int itemNo, std::function<void()> onOk);
    void _close() override;

private:
    ItemMC& itemMC;
    std::function<void()> onOk_;
};

}  // namespace pellimo

#pragma once

#include "frame/DialogPopUp.h"

namespace pellimo {

class ItemMC;

/// Shows the item that the player has just found, until OK is pressed.
class ItemGetPop final : public DialogPopUp {
public:
    using OkCallback = std::function<void(int itemNo)>;

    explicit ItemGetPop(Main& main);

    /// Opens on that item. `onOk` is called once, as the closing begins.
    void _openItemGet(std::string_view stageTag, int itemNo, OkCallback onOk);
    void _close() override;

private:
    ItemMC& itemMC;
    int itemNo = 0;
    OkCallback onOk_;
};

}  // namespace pellimo

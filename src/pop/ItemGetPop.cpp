/*
 * Shows one found item and keeps the caller's callback until closing, when the callback receives
 * the item's number.
 */
#include "pop/ItemGetPop.h"

#include "frame/Tutility.h"
#include "game/ItemMC.h"

namespace pellimo {

ItemGetPop::ItemGetPop(Main& main)
    : DialogPopUp(main, "ItemGetPop", {.closeButton = "_in.okBtn", .forgetsPress = true}),
      itemMC(clip("_in.itemMC").add<ItemMC>(main)) {
    Tutility::toEnabled(itemMC, false);
}

void ItemGetPop::_openItemGet(std::string_view stageTag, int newItemNo, OkCallback onOk) {
    _open();
    itemNo = newItemNo;
    itemMC._start(ItemMC::tagOf(stageTag, itemNo));
    onOk_ = std::move(onOk);
}

void ItemGetPop::_close() {
    DialogPopUp::_close();
    // Emptied before the call, so a second closing calls nothing and the callback may itself open
    // the popup with a new one.
    if (const auto onOk = std::exchange(onOk_, nullptr)) onOk(itemNo);
}

}  // namespace pellimo

#include "pop/ItemGetPop.h"

#include "frame/Tutility.h"
#include "game/ItemMC.h"

namespace pellimo {

ItemGetPop::ItemGetPop(Main& main)
    : DialogPopUp(main, "ItemGetPop", {.closeButton = "_in.okBtn", .forgetsPress = true}),
      itemMC(clip("_in.itemMC").add<ItemMC>(main)) {
    Tutility::toEnabled(itemMC, false);
}

void ItemGetPop::showItem(std::string_view stageTag, int itemNo, std::function<void()> onOk) {
    itemMC._start(ItemMC::tagOf(stageTag, itemNo));
    onOk_ = std::move(onOk);
}

void ItemGetPop::_close() {
    DialogPopUp::_close();
    if (const auto onOk = std::exchange(onOk_, nullptr)) onOk();
}

}  // namespace pellimo

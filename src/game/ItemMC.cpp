#include "game/ItemMC.h"

#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"

namespace pellimo {

ItemMC::ItemMC(Main& main) : main(main) {
    main.myClickManager->addEventListenerDown(*this, [this] { touchFlg = touchFlg || getStat(); });
    show("BMP_ITEM_SAMPLE");
}

std::string ItemMC::tagOf(std::string_view stageTag, int itemNo) {
    return "BMP_" + std::string(stageTag) + "_" + std::to_string(itemNo);
}

void ItemMC::_start(std::string tag, int listNo) {
    itemTag = std::move(tag);
    itemListNo = listNo;
    show(itemTag);
    setVisible(true);
}

void ItemMC::_close() {
    itemTag.clear();
    itemListNo = 0;
    setVisible(false);
}

void ItemMC::show(const std::string& picture) {
    itemBmp.show(main.bitmapDataMaster->getItemBmp(picture));
}

}  // namespace pellimo

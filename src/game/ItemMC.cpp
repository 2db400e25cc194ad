/*
 * Holds an item as its picture tag: an empty tag means an empty icon, and the item's number is
 * read back from the end of the tag.
 */
#include "game/ItemMC.h"

#include <charconv>

#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"

namespace pellimo {

ItemMC::ItemMC(Main& main) : main(main) {
    // A press stays noted until the bar clears it, and one on an empty icon does not count.
    main.myClickManager->addEventListenerDown(*this, [this] { touchFlg = touchFlg || getStat(); });
    show("BMP_ITEM_SAMPLE");
}

std::string ItemMC::tagOf(std::string_view stageTag, int itemNo) {
    return "BMP_" + std::string(stageTag) + "_" + std::to_string(itemNo);
}

int ItemMC::numberIn(std::string_view tag) {
    const std::size_t gap = tag.rfind('_');
    if (gap == std::string_view::npos) return 0;
    const std::string_view digits = tag.substr(gap + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The digits must fill the rest of the tag: "BMP_TV_12" gives 12, while "BMP_TV_", "BMP_TV_3a"
    // and a number too big for an int give 0.
    return error == std::errc{} && end == digits.data() + digits.size() ? number : 0;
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

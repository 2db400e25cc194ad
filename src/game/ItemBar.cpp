/*
 * Keeps the list of held item numbers and refills the slots from it after each change, so the
 * slots are only a view of that list. `itemLoop` finds a pressed slot and fills the carried copy
 * from it, `drag` moves the copy, and `drop` offers it to the stage. `footerLoop` has to run every
 * frame for the bar to move, and the slots are enabled only once it has reached the top.
 */
#include "game/ItemBar.h"

#include <algorithm>

#include "frame/Main.h"
#include "frame/Tutility.h"
#include "game/ItemMC.h"
#include "game/STAGE_BASE.h"

namespace pellimo {
namespace {

constexpr double kTravel = 200;
// At 30 frames a second the speed comes to 200 / (0.3 * 30), about 22.2 units a frame.
constexpr double kTravelSeconds = 0.3;
constexpr double kCarriedScale = 0.5;
constexpr Point kParked{2000, 2000};

}  // namespace

ItemBar::ItemBar(Main& main, MovieClip& footerMC, Container& scene, std::string stageTag)
    : footerMC(footerMC),
      stageTag(std::move(stageTag)),
      footerTopY(footerMC.y()),
      footerBottomY(footerTopY + kTravel),
      footerMoveSpeed(kTravel / (kTravelSeconds * main.fps)),
      catchItem(scene.add<ItemMC>(main)) {
    footerMC.setVisible(false);
    for (std::size_t i = 0; i < ITEM_MAX; ++i) {
        itemMCs[i] = &footerMC.clip("_itemMC" + std::to_string(i + 1)).add<ItemMC>(main);
    }
    itemAllEnabled(false);
    catchItem.setScale(kCarriedScale);
    Tutility::toEnabled(catchItem, false);
    putBack();
}

const ItemMC* ItemBar::slotOf(int itemNo) const {
    // The slot of a carried item is closed and has no tag, so that item is not found while it is
    // out.
    const auto found = std::ranges::find(itemMCs, ItemMC::tagOf(stageTag, itemNo), &ItemMC::itemTag);
    return found == itemMCs.end() ? nullptr : *found;
}

bool ItemBar::add(int itemNo) {
    if (items_.size() == ITEM_MAX) return false;
    items_.push_back(itemNo);
    putBack();
    startFooterUp();
    return true;
}

void ItemBar::itemGosei(std::span<const int> itemNos) {
    for (const int itemNo : itemNos) std::erase(items_, itemNo);
    // The carried copy remembers a position in `items_`, which an erase can shift, so the copy has
    // to be emptied here.
    putBack();
}

void ItemBar::startFooterUp() {
    if (items_.empty() || footerStat == Stat::Up) return;
    // A bar that is still sinking turns round where it is; only one that is fully down starts from
    // the bottom.
    if (footerStat == Stat::Down) footerMC.setY(footerBottomY);
    footerStat = Stat::Rising;
    footerMC.setVisible(true);
}

void ItemBar::startFooterDown() {
    footerStat = Stat::Sinking;
    itemAllEnabled(false);
}

void ItemBar::footerLoop() {
    if (footerStat == Stat::Rising) {
        footerMC.setY(std::max(footerMC.y() - footerMoveSpeed, footerTopY));
        if (footerMC.y() > footerTopY) return;
        footerStat = Stat::Up;
        itemAllEnabled(true);
    } else if (footerStat == Stat::Sinking) {
        footerMC.setY(std::min(footerMC.y() + footerMoveSpeed, footerBottomY));
        if (footerMC.y() < footerBottomY) return;
        footerStat = Stat::Down;
        footerMC.setVisible(false);
    }
}

void ItemBar::itemLoop(STAGE_BASE& stage, Point point) {
    const auto pressed = std::ranges::find_if(itemMCs, &ItemMC::touchFlg);
    if (pressed == itemMCs.end()) return;
    // `putBack` empties the copy, so it comes before `_start`; closing the slot clears its tag, so
    // that comes after. The third slot gives list number 3, and `drop` then erases index 2.
    putBack();
    catchItem._start((*pressed)->itemTag, int(pressed - itemMCs.begin()) + 1);
    (*pressed)->_close();
    drag(stage, point);
}

void ItemBar::drag(STAGE_BASE& stage, Point point) {
    if (!catchItem.getStat()) return;
    stage.tutorialTouch();
    catchItem.setPosition(point);
}

bool ItemBar::drop(STAGE_BASE& stage, Point point) {
    if (!catchItem.getStat()) return false;
    catchItem.setPosition(point);
    const bool taken = stage.hitCheck(catchItem);
    if (taken) {
        items_.erase(items_.begin() + (catchItem.itemListNo - 1));
        // With an item request still waiting, the emptied bar stays up for the item to come.
        if (items_.empty() && stage.itemRequests.empty()) startFooterDown();
    }
    putBack();
    return !taken;
}

void ItemBar::putBack(bool keepPress) {
    catchItem._close();
    catchItem.setPosition(kParked);
    itemExchange();
    if (keepPress) return;
    for (ItemMC* slot : itemMCs) slot->touchFlg = false;
}

void ItemBar::itemExchange() {
    for (std::size_t i = 0; i < ITEM_MAX; ++i) {
        if (i < items_.size()) {
            itemMCs[i]->_start(ItemMC::tagOf(stageTag, items_[i]));
        } else {
            itemMCs[i]->_close();
        }
    }
}

void ItemBar::itemAllEnabled(bool enabled) {
    for (ItemMC* slot : itemMCs) Tutility::toEnabled(*slot, enabled);
}

}  // namespace pellimo

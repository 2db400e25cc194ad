#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace pellimo {

class Container;
class ItemMC;
class Main;
class MovieClip;
class STAGE_BASE;

/// The five slots at the foot of the game screen and the half-size copy that the finger carries out of
/// them. The items are packed from the left; a carried one keeps its place until the stage takes it.
class ItemBar {
public:
    static constexpr std::size_t ITEM_MAX = 5;

    /// The carried copy goes on top of `scene`.
    ItemBar(Main& main, MovieClip& footerMC, Container& scene, std::string stageTag);

    bool isUp() const { return footerStat == Stat::Up; }
    const ItemMC* slotOf(int itemNo) const;

    /// Brings the bar up with a new item. False when it is full.
    bool add(int itemNo);
    /// Takes out the parts of a combination.
    void itemGosei(std::span<const int> itemNos);

    /// An empty bar stays down.
    void startFooterUp();
    void startFooterDown();
    void footerLoop();

    /// Picks up the item of a slot that was pressed.
    void itemLoop(STAGE_BASE& stage, Point point);
    void drag(STAGE_BASE& stage, Point point);
    /// Offers the carried item to the stage.
    /// Lets the carried item go; true when one was carried and the stage did not take it.
    bool drop(STAGE_BASE& stage, Point point);
    /// Returns the carried item to its slot, and forgets any press on a slot unless `keepPress`: the next
    /// `itemLoop` then picks that item up.
    void putBack(bool keepPress = false);

private:
    enum class Stat { Down, Rising, Up, Sinking };

    /// Shows the items in the slots, without a gap.
    void itemExchange();
    void itemAllEnabled(bool enabled);

    MovieClip& footerMC;
    const std::string stageTag;
    const double footerTopY;
    const double footerBottomY;
    const double footerMoveSpeed;
    Stat footerStat = Stat::Down;

    std::vector<int> items_;
    std::array<ItemMC*, ITEM_MAX> itemMCs{};
    ItemMC& catchItem;
};

}  // namespace pellimo

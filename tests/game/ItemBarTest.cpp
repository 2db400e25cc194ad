/*
 * Plays the item bar as a player would: items are handed to a ProbeStage, dragged onto or beside
 * its target, and the bar is read back as a short string. playWith() begins a play with a filled
 * bar, slotOf() finds where to grab an item, and bar() and the missMC mark tell how a drag ended.
 * Popups, combinations and endings are brought in while an item is carried, so the frames run
 * between two steps are part of what is tested.
 */
#include "game/PlayFixture.h"
#include "pop/ItemGetPop.h"
#include "support/Painted.h"

namespace pellimo {
namespace {

using testing::ElementsAre;

class ItemBarTest : public PlayFixture {
protected:
    // A carried item hangs 50 units above the finger, so here it is let go at y 700, below the
    // target, which covers y 300 to 500.
    static constexpr Point kBesideTarget{320, 750};

    // Returns once the bar is up, since a drag starts from where a slot stands on screen. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    void playWith(std::vector<int> items) {
        play("ZOO");
        for (const int item : items) stage->getNoPopItem(item);
        ASSERT_TRUE(host->runUntil([&] { return game->isBarUp(); }, 8));
    }
    /// The item in each slot, as "12--4".
    std::string bar() const {
        std::string slots;
        for (const char slot : std::string("12345")) {
            // The icon is the last child of the slot's clip. Only the last character of its tag is
            // kept, so item 12 would read as 2, and a hidden icon reads as a dash.
            const auto& icon = *game->clip(std::string("footerMC._itemMC") + slot).children().back();
            slots += icon.visible() ? dynamic_cast<const ItemMC&>(icon).itemTag.back() : '-';
        }
        return slots;
    }
    // Looks the slot up by item number, not by position. Items move up when one is used, so the
    // point has to be taken afresh for a later drag.
    Point slotOf(int itemNo) const { return game->slotOf(itemNo)->localToGlobal({}); }
    void confirmItem() {
        press(await<ItemGetPop>(), "_in.okBtn");
        waitUntilIdle();
    }
};

TEST_F(ItemBarTest, AnItemDraggedAsItsPopupLeavesIsTakenOrSentBackOnceItIsGone) {
    const struct {
        Point to;
        bool heldPastThePopup;
        bool taken;
    } cases[] = {{kOnTarget, false, true}, {kBesideTarget, false, false}, {kOnTarget, true, true}};
    for (const auto& [to, heldPastThePopup, taken] : cases) {
        playWith({2});
        stage->getItem(1);
        const ItemGetPop& pop = await<ItemGetPop>();
        press(pop, "_in.okBtn");
        // The dialog is out of sight before the popup is gone, and leaves the new item in its slot.
        host->runFrames(5);
        ASSERT_EQ(pop.stat, PopUp::Stat::STAT_CLOSING);
        if (heldPastThePopup) {
            // The item is picked up while the popup is still closing and is held until after it
            // has gone, so its slot reads empty although nobody has taken it yet.
            host->press(slotOf(1));
            ASSERT_TRUE(host->runUntil([&] { return !pop.visible(); }, 12));
            host->runFrames();
            EXPECT_EQ(bar(), "2----");
            host->move(to);
            host->runFrames();
            host->release(to);
        } else {
            // The whole drag is over while the popup is still visible, so its outcome can only be
            // read once the popup has gone.
            host->drag(slotOf(1), to, 2);
            ASSERT_TRUE(pop.visible());
        }
        ASSERT_TRUE(host->runUntil([&] { return !pop.visible(); }, 12));
        host->runFrames();
        EXPECT_EQ(bar(), taken ? "2----" : "21---") << to.y << (heldPastThePopup ? " held" : "");
        EXPECT_EQ(game->clip("missMC").visible(), !taken);
    }
}

TEST_F(ItemBarTest, AnItemDraggedAsItsPopupLeavesIsForgottenWhenTheNextPopupComesOverIt) {
    playWith({2});
    // Both items are asked for at once, so the popup for 3 follows as soon as the one for 1 has
    // closed and finds the drag still undecided.
    stage->getItem(1), stage->getItem(3);
    press(await<ItemGetPop>(), "_in.okBtn");
    host->runFrames(5);
    host->drag(slotOf(1), kBesideTarget, 2);
    confirmItem();
    host->runFrames();
    // Item 1 is back in its slot and leaves no mark: the drop was dropped from memory, not
    // refused.
    EXPECT_EQ(bar(), "213--");
    EXPECT_FALSE(game->clip("missMC").visible());
}

TEST_F(ItemBarTest, AUsedItemLeavesNoGapAndARefusedOneReturnsToItsSlot) {
    playWith({1, 2, 3});
    host->drag(slotOf(1), kBesideTarget);
    EXPECT_EQ(bar(), "123--");
    host->drag(slotOf(2), kOnTarget);
    EXPECT_EQ(bar(), "13---");

    // The item rides 50 units above the finger, and the target ends at y 500.
    host->drag(slotOf(1), {320, 555});
    EXPECT_EQ(bar(), "13---");
    host->drag(slotOf(1), {320, 545});
    host->drag(slotOf(3), kOnTarget);
    host->runFrames(8);
    EXPECT_FALSE(game->clip("footerMC").visible());
}

TEST_F(ItemBarTest, AnItemThatNobodyTakesLeavesAPuzzledMarkWhereItWasLetGo) {
    playWith({1, 2});
    const MovieClip& mark = game->clip("missMC");
    host->drag(slotOf(1), kOnTarget);
    EXPECT_FALSE(mark.visible());
    // Ten units from its own slot the item counts as put back, so no mark is due even though no
    // target took it.
    host->drag(slotOf(2), slotOf(2) + Point{0, 10});
    EXPECT_FALSE(mark.visible());

    host->drag(slotOf(2), kBesideTarget);
    host->runFrames();
    ASSERT_TRUE(mark.visible());
    EXPECT_EQ(mark.localToGlobal({}), (kBesideTarget + Point{0, -50}));
    host->runFrames(40);
    EXPECT_FALSE(mark.visible());
}

// Let go up by the header, beneath the camera button or at the edge of the screen, the mark shows whole,
// clear of them, on every frame.
TEST_F(ItemBarTest, ThePuzzledMarkStaysClearOfTheHeaderAndTheCameraButton) {
    playWith({1});
    const MovieClip& mark = game->clip("missMC");
    const Rect header = game->clip("headerMC").stageBounds();
    const Rect camera = game->clip("_cameraBtn").stageBounds();
    // The held item is 50 units higher than these points, which keeps it off the target: a finger
    // at y 330 holds it at 280, just above the upper edge at 300. It is therefore refused and is
    // back in its slot for the next round.
    for (const Point finger : {Point{592, 260}, Point{600, 330}, Point{200, 180}, Point{320, 240},
                               Point{638, 700}, Point{2, 700}}) {
        SCOPED_TRACE(testing::Message() << finger.x << ", " << finger.y);
        host->drag(slotOf(1), finger);
        host->runFrames();
        ASSERT_TRUE(mark.visible());
        // Runs until the mark hides itself, so the next drag starts without a leftover one.
        while (mark.visible()) {
            const Rect painted = paintedBounds(mark);
            EXPECT_FALSE(painted.intersects(header)) << "on frame " << mark.currentFrame();
            EXPECT_FALSE(painted.intersects(camera)) << "on frame " << mark.currentFrame();
            EXPECT_TRUE(painted.x >= 0 && painted.right() <= Main::stageWidth)
                << "on frame " << mark.currentFrame();
            host->runFrames();
        }
    }
}

TEST_F(ItemBarTest, AnItemAddedAsTheEmptyBarSinksBringsItBack) {
    playWith({1});
    host->drag(slotOf(1), kOnTarget);
    // These arrive while the bar is still sinking from the loss of its last item, and must turn it
    // round.
    stage->getNoPopItem(2), stage->getNoPopItem(3);
    host->runFrames(8);
    EXPECT_TRUE(game->isBarUp());
    stage->footerCheckFlg = FooterRequest::Down;
    host->runFrames(10);
    // bar() reads the icons and not the footer, so this holds the items to their slots after the
    // bar was sent down.
    EXPECT_EQ(bar(), "23---");
}

TEST_F(ItemBarTest, ThePopupHoldsTheStageAndTellsItOnceButASixthItemIsIgnored) {
    playWith({1, 2, 3, 4});
    stage->getItem(5);
    host->runFrames();
    const int steps = stage->steps;
    await<ItemGetPop>();
    // play_loop() did not run while the popup came up, or steps would have grown.
    EXPECT_EQ(stage->steps, steps);
    confirmItem();

    stage->getItem(6);
    host->runFrames();
    EXPECT_TRUE(game->isIdle());
    EXPECT_EQ(bar(), "12345");
    // Items 1 to 4 came in silently and are not reported; 5 is reported once, on its confirmation;
    // 6 finds five slots full and brings neither popup, report nor sound.
    EXPECT_THAT(stage->confirmedItems, ElementsAre(5));
    EXPECT_EQ(timesPlayed("SE_ITEM_GET"), 1);
}

TEST_F(ItemBarTest, ACombinationAlsoTakesThePartThatIsBeingCarried) {
    playWith({1, 2, 4, 3});
    host->press(slotOf(2));
    host->runFrames(2);
    ASSERT_EQ(bar(), "1-43-");

    // The first entry is the item gained and the others are the parts used up: 1, 3 and 2 go, 4
    // moves to the front and 5 joins behind it. Part 2 is in the finger's hold at that moment, and
    // letting go over the target afterwards must change nothing.
    stage->GOSEI_ARR = {5, 1, 3, 2};
    host->runFrames();
    host->release(kOnTarget);
    confirmItem();
    host->runFrames(2);
    EXPECT_EQ(bar(), "45---");
    EXPECT_THAT(stage->confirmedItems, ElementsAre(5));
}

TEST_F(ItemBarTest, ACarriedItemGoesBackWhenAnotherJoinsSilently) {
    playWith({1, 2});
    host->press(slotOf(1));
    host->runFrames(2);
    // The new item joins while 1 is carried, which ends the carrying, so the release over the
    // target finds nothing to use.
    stage->getNoPopItem(3);
    host->runFrames();
    host->release(kOnTarget);
    host->runFrames(2);
    EXPECT_EQ(bar(), "123--");
}

TEST_F(ItemBarTest, AnEndingTakesTheCarriedItemOffTheScreen) {
    playWith({1});
    host->press(slotOf(1));
    host->runFrames(2);
    stage->gotoResult(EndTag::BAD);
    host->runFrames(2);
    // The carried item is looked for as the scene's last child, so a child added behind it would
    // make this check look at the wrong clip.
    EXPECT_FALSE(game->children().back()->visible());
}

// The whole number counts, not just its last digit, so 10 and 11 stay apart. A tag whose last part
// is no number gives 0.
TEST(ItemNumbers, AreTheNumberAfterTheLastUnderscore) {
    const std::pair<const char*, int> cases[] = {
        {"BMP_TV_7", 7}, {"BMP_SYUKUDAI_10", 10}, {"BMP_SYUKUDAI_11", 11}, {"BMP_ITEM_SAMPLE", 0}, {"", 0},
    };
    for (const auto& [tag, number] : cases) EXPECT_EQ(ItemMC::numberIn(tag), number) << tag;
}

}  // namespace
}  // namespace pellimo

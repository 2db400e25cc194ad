/*
 * Plays one purchase in the SENTO stage: a ten, a hundred, then a tap on the 110 area. The lambdas
 * share one player and stage, and what each check sees depends on whether settle() has run since
 * the last coin.
 */
#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "platform/display/TextField.h"
#include "playtest/Player.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

// Item numbers for slotOf(), not amounts.
constexpr int kTenYen = 1;
constexpr int kHundredYen = 2;

TEST(StageSento, TheSlotLightsWhatTheSumBuysAfterItsWaitAndTheBoyShiftsForTheHotCan) {
    Player player;
    GameScene& game = player.enterStage("SENTO");
    player.waitForScene<GameScene>();
    auto& stage = dynamic_cast<ComicStage&>(*game.stage());
    // The two frames let the input take effect first; an idle check made at once could pass too
    // early.
    const auto settle = [&] {
        player.runFrames(2);
        player.waitFor("the stage", [&] { return stage.isIdle(); });
    };
    const auto tap = [&](std::string_view name) {
        player.waitFor("the screen", [&] { return game.isIdle(); });
        player.tap(stage.clip(name));
        settle();
    };
    // Leaves out settle(), so the caller can look before the stage is idle again.
    const auto insert = [&](int coin) {
        player.waitFor("the coin", [&] { return game.isIdle() && game.isBarUp() && game.slotOf(coin); });
        player.drag(player.pointOn(*game.slotOf(coin)).value(), {320, 740});
        player.runFrames(2);
    };
    const auto lit = [&] {
        std::string prices;
        for (const std::string button : {"_100", "_110", "_120"}) {
            if (stage.clip("_zihankiPopMC._in._in." + button).currentFrame() == 2) prices += button;
        }
        return prices;
    };

    stage.itemRequests.push_back({kTenYen, false});
    tap("_zihankiPopHitAreaMC");
    insert(kTenYen);
    settle();
    EXPECT_EQ(lit(), "");
    // 10 + 100 shows as 110 at once, but the buttons light only after settle(), and _120 stays
    // dark.
    insert(kHundredYen);
    EXPECT_EQ(stage.textField("_inMoneyTextMC._inText").text(), "110");
    EXPECT_EQ(lit(), "");
    settle();
    EXPECT_EQ(lit(), "_100_110");

    MovieClip& boy = stage.clip("_hiFirstMC");
    const double before = boy.x();
    player.tap(stage.clip("_money110HitAreaMC"));
    // He starts out visible, so waiting only for his return would pass immediately.
    player.waitFor("the boy to go", [&] { return !boy.visible(); });
    player.waitFor("the boy to return", [&] { return boy.visible(); });
    EXPECT_FALSE(boy.clip("_hukidashi").visible());
    player.waitFor("the ending", [&] { return stage.clip("_hiBadAchiMC").visible(); });
    EXPECT_EQ(boy.x(), before + 13);
}

}  // namespace
}  // namespace pellimo

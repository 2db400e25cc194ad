#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "playtest/Player.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

enum Item { kDrink = 1, kFlag };

/// A retry of the putting green, played by hand.
struct Green {
    Green() : game(&player.enterStage("GOLF", true)) {
        player.waitForScene<GameScene>();
        stage = dynamic_cast<ComicStage*>(game->stage());
    }

    void waitForPlayer() {
        player.waitFor("the stage to wait for the player", [&] { return game->isIdle() && stage->isIdle(); });
    }
    const DisplayObject& part(std::string_view name) const { return *Player::search(*stage, name); }
    void tap(std::string_view hitArea) {
        waitForPlayer();
        player.tap(part(hitArea));
        player.runFrames(2);
    }
    void fetch(std::string_view hitArea) {
        tap(hitArea);
        player.tapWhenReady("okBtn");
    }
    void giveOnto(int itemNo, std::string_view target) {
        waitForPlayer();
        player.waitFor("the item bar", [&] { return game->isBarUp(); });
        const Point grip = player.pointOn(*game->slotOf(itemNo)).value();
        player.drag(grip, part(target).stageBounds().centre() + Player::kFingerBelowItem);
        player.runFrames(2);
    }

    Player player;
    GameScene* game;
    ComicStage* stage = nullptr;
};

// The mole goes back to its old place when the flag is planted in its hole, and takes no second tap there;
// the bag, opened again, is empty and gives nothing.
TEST(StageGolf, TheMoleAnswersOneTapAndTheBagGivesOneDrink) {
    Green play;
    play.tap("_moguraHitAreaMC");
    play.fetch("_hataHitAreaMC");
    play.giveOnto(kFlag, "_moguraAnaHitAreaMC");
    play.waitForPlayer();
    EXPECT_TRUE(play.part("_moguraOkuFirstMC").visible());
    EXPECT_FALSE(play.part("_moguraHitAreaMC").visible());

    play.tap("_golfBagHitAreaMC");
    play.fetch("_golfBagHitAreaMC");
    play.tap("_golfBagHitAreaMC");
    play.tap("_golfBagHitAreaMC");
    play.player.runFrames(12);
    EXPECT_TRUE(play.game->isIdle()) << "a second drink came with its popup";
    EXPECT_TRUE(play.part("_golfBagMC._akeItemNashi").visible());

    // The flag stands in the mole's hole, and the drink still wins.
    play.giveOnto(kDrink, "_hiHitAreaMC");
    play.player.waitFor("the ending", [&] { return play.game->endTag() != EndTag::None; });
    EXPECT_EQ(play.game->endTag(), EndTag::BAD);
}

// When a putt goes wrong under her eyes, the short one and the one that bumps the mole, the sister winces
// rather than standing there smiling at her brother's trouble.
TEST(StageGolf, TheSisterWincesWhenAPuttGoesWrong) {
    int seen = 0;
    for (const Route& route : routesOf("GOLF")) {
        const std::string title = route.title();
        if (title.find("BAD 1") == std::string::npos && title.find("BAD 3") == std::string::npos) continue;
        SCOPED_TRACE(title);
        ++seen;
        Player player;
        bool winced = false;
        const auto watch = player.afterFrame.connect([&] {
            const GameScene* game = player.scene<GameScene>();
            const auto* stage = game ? dynamic_cast<const ComicStage*>(game->stage()) : nullptr;
            if (stage && Player::search(*stage, "_maBadMC")->shown()) winced = true;
        });
        RouteRunner(player).run(route);
        EXPECT_TRUE(winced);
    }
    EXPECT_GE(seen, 2);
}

}  // namespace
}  // namespace pellimo

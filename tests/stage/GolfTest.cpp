#include <gtest/gtest.h>

#include "frame/Main.h"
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

// The boy putts from a tap anywhere on him as he is drawn: the peak of his cap lies over the mole's hole
// on the right, and the thought of the cup over his head.
TEST(StageGolf, TheBoyPuttsFromATapAnywhereOnHim) {
    const struct {
        const char* where;
        Point point;
    } taps[] = {
        {"the peak of his cap", {296, 700}},
        {"the crown of his cap", {170, 618}},
        {"his thought of the cup", {110, 530}},
        {"his shoes", {170, 846}},
    };
    for (const auto& each : taps) {
        SCOPED_TRACE(each.where);
        Green play;
        play.waitForPlayer();
        play.player.tap(play.stage->localToGlobal(each.point));
        play.player.runFrames(2);
        EXPECT_TRUE(play.part("_hiBadFutuMC").visible());
    }
}

// While something on the green moves the boy stands up to watch it, and a tap on him then, or on the mole
// while he putts, brings up a clock: not yet. A mole that has had its call says nothing to a tap.
TEST(StageGolf, ATapTooSoonShowsNotYetAndAWrongTapDoesNot) {
    // The clock comes up by the thing that was tapped, touching its hit area.
    const auto clockBy = [](const Green& play, std::string_view hitArea) {
        const DisplayObject& clock = play.part("_matteMC");
        return clock.visible() && clock.stageBounds().intersects(play.part(hitArea).stageBounds());
    };
    const auto watching = [](const Green& play) {
        return dynamic_cast<const MovieClip&>(play.part("_hiFirstMC")).currentLabel() == "watching";
    };
    {
        Green play;
        play.tap("_moguraHitAreaMC");
        EXPECT_TRUE(watching(play)) << "the boy looks ready while the mole digs";
        play.player.tap(play.part("_hiHitAreaMC").stageBounds().centre());
        play.player.runFrames(2);
        EXPECT_TRUE(clockBy(play, "_hiHitAreaMC"));
        EXPECT_TRUE(play.part("_hiFirstMC").visible()) << "the putt was taken while the mole dug";
        play.waitForPlayer();
        EXPECT_FALSE(watching(play));

        // Back at its old place, the mole takes no more calls, and a tap on it is a tap on nothing.
        play.fetch("_hataHitAreaMC");
        play.giveOnto(kFlag, "_moguraAnaHitAreaMC");
        play.waitForPlayer();
        play.player.runFrames(30);
        play.player.tap(play.part("_moguraOkuFirstMC").stageBounds().centre());
        play.player.runFrames(2);
        EXPECT_FALSE(play.part("_matteMC").visible());
    }
    {
        Green play;
        play.tap("_hiHitAreaMC");
        play.player.runFrames(20);
        play.player.tap(play.part("_moguraHitAreaMC").stageBounds().centre());
        play.player.runFrames(2);
        EXPECT_TRUE(clockBy(play, "_moguraHitAreaMC"))
            << "the mole said nothing to a tap while the ball rolled";
        EXPECT_TRUE(play.part("_moguraOkuFirstMC").visible());
    }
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

// In the held picture of the cup-in, the sister's cheer stands whole inside the view, well clear of its
// edge, and off the flag that made the cup.
TEST(StageGolf, TheSistersCheerAtTheCupInKeepsClearOfTheEdgeAndTheFlag) {
    constexpr double kMargin = 24;
    Player player;
    Rect cheer;
    Rect flag;
    const auto watch = player.afterFrame.connect([&] {
        const GameScene* game = player.scene<GameScene>();
        const auto* stage = game ? dynamic_cast<const ComicStage*>(game->stage()) : nullptr;
        if (!stage || game->endTag() == EndTag::None) return;
        const DisplayObject& said = *Player::search(*stage, "_maClearMC._in._cheer");
        if (said.shown()) cheer = said.stageBounds();
        flag = Player::search(*stage, "_moguraAnaHataInMC")->stageBounds();
    });
    RouteRunner(player).run(
        routeIn("stage GOLF retry\ntap _moguraHitAreaMC\ntap _hataHitAreaMC\n"
                "drop 2 _moguraAnaHitAreaMC\ntap _hiHitAreaMC\nexpect CLEAR 4\n"));
    ASSERT_FALSE(cheer.empty());
    EXPECT_GE(cheer.x, kMargin);
    EXPECT_LE(cheer.right(), Main::stageWidth - kMargin);
    EXPECT_FALSE(cheer.intersects(flag));
}

// When the ball has bumped it, the mole grumbles on its left, off the cup and its flag, so that the held
// picture keeps the cup he aimed at in sight.
TEST(StageGolf, TheBumpedMolesGrumbleKeepsOffTheCup) {
    for (const Route& route : routesOf("GOLF")) {
        if (route.title().find("BAD 3") == std::string::npos) continue;
        SCOPED_TRACE(route.title());
        Player player;
        Rect grumble;
        Rect cup;
        const auto watch = player.afterFrame.connect([&] {
            const GameScene* game = player.scene<GameScene>();
            const auto* stage = game ? dynamic_cast<const ComicStage*>(game->stage()) : nullptr;
            if (!stage || game->endTag() == EndTag::None) return;
            const DisplayObject& said = *Player::search(*stage, "_moguraTemaeTankobuMC._grumble");
            if (said.shown()) grumble = said.stageBounds();
            cup = Player::search(*stage, "_anaMC")->stageBounds();
        });
        RouteRunner(player).run(route);
        ASSERT_FALSE(grumble.empty());
        EXPECT_FALSE(grumble.intersects(cup));
    }
}

// The flag planted in the mole's hole comes out again from a tap anywhere on it as it is drawn: its stick,
// and its pennant to the very tip.
TEST(StageGolf, TheFlagInTheMolesHoleComesOutFromATapAnywhereOnIt) {
    const struct {
        const char* where;
        Point point;
    } taps[] = {
        {"its stick", {330, 640}},
        {"the middle of its pennant", {372, 500}},
        {"the tip of its pennant", {418, 502}},
    };
    for (const auto& each : taps) {
        SCOPED_TRACE(each.where);
        Green play;
        play.tap("_moguraHitAreaMC");
        play.fetch("_hataHitAreaMC");
        play.giveOnto(kFlag, "_moguraAnaHitAreaMC");
        play.waitForPlayer();
        play.player.tap(play.stage->localToGlobal(each.point));
        play.player.runFrames(2);
        EXPECT_TRUE(play.part("_moguraAnaHataDeruMoveMC").visible());
    }
}

}  // namespace
}  // namespace pellimo

#include <gtest/gtest.h>

#include "frame/Main.h"
#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

constexpr int kThermometer = 1;

struct OnTheBoy {
    const char* where;
    Point point;
};

// Where the thermometer, as the player sees it carried, is laid on the boy lying in his futon.
constexpr OnTheBoy kOnTheBoy[] = {
    {"his face", {500, 705}},
    {"his hair", {540, 650}},
    {"his hands", {380, 720}},
    {"the blanket over him", {250, 740}},
};

// The thermometer is held to the boy wherever he is drawn (a tap on the cabinet first lets mother hand it
// over): before the heat pack it takes his own
// temperature, and with the pack under the blanket it is warmed on it, face and hair included.
TEST(StageKebyou, TheThermometerLaidAnywhereOnTheBoyIsTaken) {
    const std::pair<const char*, const char*> kPlays[] = {
        {"stage KEBYOU retry\ntap _cabiUeHitAreaMC\nexpect BAD 1\n", "without the heat pack"},
        {"stage KEBYOU retry\ntap _doorShimeruHitAreaMC\ntap _kairoHitAreaMC\ntap _kairoHitAreaMC\n"
         "drop 2 _hiHitAreaMC\nexpect CLEAR 4\n",
         "with the heat pack"},
    };
    for (const auto& [route, play] : kPlays) {
        for (const OnTheBoy& each : kOnTheBoy) {
            SCOPED_TRACE(std::string(play) + ", on " + each.where);
            Player player;
            RouteRunner runner(player);
            const auto layOn = runner.lineBegun.connect([&](const Route::Line& line) {
                if (line.verb != "expect") return;
                auto& game = *player.scene<GameScene>();
                auto& stage = dynamic_cast<ComicStage&>(*game.stage());
                player.runFrames(2);
                player.waitFor("the boy", [&] { return game.isIdle() && stage.isIdle() && game.isBarUp(); });
                const ItemMC* slot = game.slotOf(kThermometer);
                ASSERT_NE(slot, nullptr);
                player.drag(player.pointOn(*slot).value(), each.point + Player::kFingerBelowItem);
                player.runFrames();
                EXPECT_EQ(game.slotOf(kThermometer), nullptr) << "the thermometer went back to the bar";
            });
            EXPECT_NO_THROW(runner.run(routeIn(route)));
        }
    }
}

// The boy's sly thought of the fever he will fake stands over his head, whole inside the view and clear of
// the school bag on the door, which holds the clue, in every play.
TEST(StageKebyou, TheBoysFeverThoughtStaysInsideTheViewAndClearOfTheBag) {
    Player player;
    Rect widest;
    Rect bag;
    const auto watch = player.afterFrame.connect([&] {
        const GameScene* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        const MovieClip& grin = game->stage()->clip("_hiNiyariMC");
        const MovieClip& kaban = game->stage()->clip("_kabanMC");
        if (grin.visible() && grin.currentFrame() >= 12)
            widest = widest.united(grin.clip("_thought").stageBounds());
        if (kaban.visible()) bag = bag.united(kaban.stageBounds());
    });
    RouteRunner(player).run(
        routeIn("stage KEBYOU\ntap _doorShimeruHitAreaMC\ntap _kairoHitAreaMC\n"
                "tap _kairoHitAreaMC\ntap _windowHitAreaMC\nexpect BAD 3\n"));
    ASSERT_FALSE(widest.empty());
    ASSERT_FALSE(bag.empty());
    EXPECT_GE(widest.x, 0);
    EXPECT_LE(widest.right(), Main::stageWidth);
    EXPECT_FALSE(widest.intersects(bag))
        << widest.x << "," << widest.y << " " << widest.width << "x" << widest.height << " bag " << bag.x
        << "," << bag.y << " " << bag.width << "x" << bag.height;
}

// Once the heat pack is on the futon it stays there: with the boy lying on it, left lying when he gets up and
// runs to the open window, or when he pulls the blanket back over it and himself after warming the
// thermometer.
TEST(StageKebyou, TheHeatPackStaysOnTheFutonOnceItIsThere) {
    const std::pair<const char*, const char*> kPlays[] = {
        {"stage KEBYOU retry\ntap _doorShimeruHitAreaMC\ntap _kairoHitAreaMC\ntap _kairoHitAreaMC\n"
         "drop 2 _hiHitAreaMC\ntap _windowHitAreaMC\nexpect BAD 3\n",
         "to the window"},
        {"stage KEBYOU retry\ntap _doorShimeruHitAreaMC\ntap _kairoHitAreaMC\ntap _kairoHitAreaMC\n"
         "drop 2 _hiHitAreaMC\ndrop 1 _hiKairoHitAreaMC\nexpect CLEAR 4\n",
         "back under the blanket"},
    };
    for (const auto& [route, play] : kPlays) {
        SCOPED_TRACE(play);
        Player player;
        bool placed = false;
        int framesWithout = 0;
        const auto watch = player.afterFrame.connect([&] {
            const GameScene* game = player.scene<GameScene>();
            if (!game || !game->stage()) return;
            const STAGE_BASE& stage = *game->stage();
            const bool withBoy = stage.clip("_hiKairoStandbyMC").visible();
            placed = placed || withBoy;
            if (placed && !withBoy && !stage.clip("_kairoLeftMC").visible() &&
                !stage.clip("_hutonInMC").visible())
                ++framesWithout;
        });
        RouteRunner(player).run(routeIn(route));
        EXPECT_TRUE(placed);
        EXPECT_EQ(framesWithout, 0);
    }
}

// The boy is in sight on every frame of every play: he never drops out of the picture between one moment
// and the next, as when he gets back under his blanket from the heater, the heat pack or the open window.
TEST(StageKebyou, TheBoyIsSeenOnEveryFrame) {
    const char* const kBoy[] = {"_hiHaaHaaMC",
                                "_hiNiyariMC",
                                "_hiHaaHaaBackMC",
                                "_hiKairoStandbyMC",
                                "_hiBadNormalActionMC",
                                "_hiBadHeaterActionMC",
                                "_hiBadHeaterEndMC",
                                "_hiBadWindowAction1MC",
                                "_hiBadWindowAction2MC",
                                "_hiBadWindowAction3MC",
                                "_hiBadWindowMC",
                                "_hiClearMC",
                                "_hiClear2MC"};
    for (const Route& route : routesOf("KEBYOU")) {
        SCOPED_TRACE("the route at line " + std::to_string(route.lines.front().number));
        Player player;
        int framesWithout = 0;
        const auto watch = player.afterFrame.connect([&] {
            const GameScene* game = player.scene<GameScene>();
            if (!game || !game->stage()) return;
            bool seen = false;
            for (const char* name : kBoy) seen = seen || game->stage()->clip(name).visible();
            if (!seen) ++framesWithout;
        });
        RouteRunner(player).run(route);
        EXPECT_EQ(framesWithout, 0);
    }
}

}  // namespace
}  // namespace pellimo

#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "playtest/Player.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

/// A retry up to the juice machine standing open: the clerk called, her key taken, the sign peeled off and
/// the door unlocked.
constexpr std::string_view kJuiceMachineOpen = R"(
stage DRINK retry
tap _pinponHitAreaMC
until _girlChumonMC visible
tap _girlChumonMC._in.tapArea
tap _koshochuMC
drop 1 _juiceHitAreaMC
until _juiceKikaiNakaMC last
)";

const MovieClip& clipOf(Player& player, std::string_view path) {
    return dynamic_cast<const MovieClip&>(*Player::search(*player.scene<GameScene>()->stage(), path));
}

// The clerk holds the key out and it swings on its ring: wherever it is drawn, a tap on it is a tap on the
// key, all the while she stands at the window.
TEST(StageDrink, TheKeyAnswersATapWhereverItSwingsWhileSheHoldsItOut) {
    Player player;
    int framesHeldOut = 0;
    auto watch = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        const MovieClip& tapArea = clipOf(player, "_girlChumonMC._in.tapArea");
        if (!clipOf(player, "_girlChumonMC").visible() || !tapArea.visible()) return;
        const Rect key = clipOf(player, "_girlChumonMC._in._kagi").stageBounds();
        const Rect area = tapArea.stageBounds();
        ++framesHeldOut;
        EXPECT_TRUE(area.contains({key.x, key.y}) && area.contains({key.right(), key.bottom()}))
            << "frame " << clipOf(player, "_girlChumonMC").currentFrame() << ": the key reaches " << key.x
            << "," << key.y << " to " << key.right() << "," << key.bottom();
    });
    RouteRunner(player).run(routeIn(R"(
stage DRINK retry
tap _pinponHitAreaMC
until _girlChumonMC visible
until _girlChumonMC hidden
until _girlModoruMC hidden
drop 2 _soupHitAreaMC
drop 5 _maHitAreaMC
expect BAD2 1
)"));
    EXPECT_GT(framesHeldOut, 48);
}

// While the boy is off filling his cup, the key that she holds out cannot be taken: a tap on it brings up
// the clock, "not yet", beside it, and the key stays with her; back at the bar, he takes it.
TEST(StageDrink, ATapOnTheKeyWhileTheBoyPoursSaysNotYet) {
    Player player;
    RouteRunner runner(player);
    bool tappedWhilePouring = false;
    auto tapTooSoon = runner.lineBegun.connect([&](const Route::Line& line) {
        if (line.verb != "wait") return;
        const MovieClip& tapArea = clipOf(player, "_girlChumonMC._in.tapArea");
        ASSERT_TRUE(tapArea.visible());
        ASSERT_NE(player.scene<GameScene>()->stage()->step(), STAGE_BASE::STEP_TAIKI);
        player.tap(tapArea);
        player.runFrames(2);
        const MovieClip& clock = clipOf(player, "_notYetMC");
        EXPECT_TRUE(clock.visible());
        EXPECT_TRUE(clock.stageBounds().intersects(tapArea.stageBounds()));
        EXPECT_TRUE(clipOf(player, "_girlChumonMC._in._kagi").visible());
        tappedWhilePouring = true;
    });
    runner.run(routeIn(R"(
stage DRINK retry
tap _pinponHitAreaMC
until _girlChumonMC visible
drop 2 _soupHitAreaMC
wait 1
tap _girlChumonMC._in.tapArea
tap _koshochuMC
drop 1 _juiceHitAreaMC
until _juiceKikaiNakaMC last
tap _juiceKikaiNakaMC._koori
until _girlModoruMC hidden
drop 5 _maHitAreaMC
expect BAD2 1
)"));
    EXPECT_TRUE(tappedWhilePouring);
}

// The boy who sets off with the machine's door open pushes it shut first: the door is seen swinging shut
// from where it stood open, while he reaches up to it, and only then does he go on to the machine he chose.
TEST(StageDrink, TheBoyPushesTheOpenDoorShutBeforeHeSetsOff) {
    const struct {
        const char* where;
        const char* boy;
        const char* route;
    } cases[] = {
        {"coffee machine", "_hiSosoguMachiCoffeeMC", "drop 2 _coffeeHitAreaMC\ndrop 4 _soupHitAreaMC"},
        {"soup pot", "_hiSosoguMachiMC", "drop 2 _soupHitAreaMC\ndrop 5 _coffeeHitAreaMC"},
        {"juice machine, with the ice in", "_hiSosoguMachiMC", "drop 2 _juiceHitAreaMC"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.where);
        Player player;
        int framesSwinging = 0;
        int framesGoneUnseen = 0;
        bool wasOpen = false;
        auto watch = player.afterFrame.connect([&] {
            auto* game = player.scene<GameScene>();
            if (!game || !game->stage() || game->endTag() != EndTag::None) return;
            const bool open = clipOf(player, "_juiceKikaiNakaMC").visible();
            const MovieClip& door = clipOf(player, "_doorShutsMC");
            if (door.visible()) {
                ++framesSwinging;
                EXPECT_NE(clipOf(player, each.boy).currentLabel(), "fade_in_end")
                    << "he went on before it was shut";
            } else if (wasOpen && !open && framesSwinging == 0) {
                ++framesGoneUnseen;
            }
            wasOpen = open;
        });
        RouteRunner(player).run(
            routeIn(std::string(kJuiceMachineOpen) + each.route +
                    (std::string(each.route).find("juice") != std::string::npos
                         ? "\nexpect BAD 2\n"
                         : "\nuntil _girlModoruMC hidden\ndrop 6 _maHitAreaMC\nexpect BAD2 3\n")));
        EXPECT_GE(framesSwinging, 6);
        EXPECT_EQ(framesGoneUnseen, 0);
    }
}

// The key let go over the machine while the sign is still on it is not taken: it goes back to the bar under
// the puzzled mark, wherever on the machine it is let go.
TEST(StageDrink, TheKeyOfferedWhileTheSignIsOnGoesBackUnderThePuzzledMark) {
    Player player;
    RouteRunner runner(player);
    int offered = 0;
    auto check = runner.lineBegun.connect([&](const Route::Line& line) {
        if (line.verb != "wait") return;
        GameScene& game = *player.scene<GameScene>();
        STAGE_BASE& stage = *game.stage();
        for (const Point where : {Point{425, 520}, Point{475, 556}, Point{425, 400}, Point{380, 650}}) {
            SCOPED_TRACE(testing::Message() << where.x << "," << where.y);
            player.waitFor("the mark to go", [&] { return game.isIdle() && !game.clip("missMC").visible(); });
            const Point grip = player.pointOn(*game.slotOf(1)).value();
            player.drag(grip, stage.localToGlobal({880 + where.x, where.y}) + Player::kFingerBelowItem);
            player.runFrames(1);
            EXPECT_TRUE(game.clip("missMC").visible());
            EXPECT_NE(game.slotOf(1), nullptr);
            EXPECT_TRUE(clipOf(player, "_koshochuMC").visible());
            ++offered;
        }
    });
    runner.run(routeIn(R"(
stage DRINK retry
tap _pinponHitAreaMC
until _girlChumonMC visible
tap _girlChumonMC._in.tapArea
drop 1 _soupHitAreaMC
wait 1
tap _koshochuMC
drop 1 _juiceHitAreaMC
until _juiceKikaiNakaMC last
tap _juiceKikaiNakaMC._koori
drop 2 _juiceHitAreaMC
until _girlModoruMC hidden
drop 3 _maHitAreaMC
expect CLEAR 4
)"));
    EXPECT_EQ(offered, 4);
}

// The open door swings out to the left of the machine, and a cup let go on it is a cup at the machine.
TEST(StageDrink, ACupLetGoOnTheOpenDoorGoesToTheJuiceMachine) {
    Player player;
    RouteRunner runner(player);
    bool dropped = false;
    auto check = runner.lineBegun.connect([&](const Route::Line& line) {
        if (line.verb != "wait") return;
        GameScene& game = *player.scene<GameScene>();
        STAGE_BASE& stage = *game.stage();
        ASSERT_TRUE(clipOf(player, "_juiceKikaiNakaMC").visible());
        const Point grip = player.pointOn(*game.slotOf(2)).value();
        player.drag(grip, stage.localToGlobal({880 + 345, 530}) + Player::kFingerBelowItem);
        player.runFrames(1);
        EXPECT_FALSE(game.clip("missMC").visible());
        EXPECT_EQ(stage.step(), 4) << "the cup did not go under the spout";
        dropped = true;
    });
    runner.run(routeIn(std::string(kJuiceMachineOpen) + "wait 1\nexpect BAD 2\n"));
    EXPECT_TRUE(dropped);
}

// The burst blows the cap off the tank: it comes down on the floor beside the soaked boy, and lies there to
// the end, never vanishing in mid-air.
TEST(StageDrink, TheCapBlownOffTheTankLandsOnTheFloorBesideTheBoy) {
    Player player;
    int framesShown = 0;
    int framesGone = 0;
    Rect last{};
    auto watch = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage() || !clipOf(player, "_bushaaMC").shown()) return;
        const MovieClip& cap = clipOf(player, "_bushaaMC._cap");
        if (cap.shown()) {
            ++framesShown;
            last = cap.stageBounds();
        } else if (framesShown > 0) {
            ++framesGone;
        }
    });
    RouteRunner(player).run(
        routeIn(std::string(kJuiceMachineOpen) + "drop 2 _juiceHitAreaMC\nexpect BAD 2\n"));
    EXPECT_GT(framesShown, 60);
    EXPECT_EQ(framesGone, 0) << "the cap vanished";
    const Rect boy = clipOf(player, "_hiBadJuiceMC").stageBounds();
    EXPECT_NEAR(last.bottom(), boy.bottom(), 24) << "the cap does not lie on the floor by him";
    EXPECT_LT(last.right(), boy.x) << "the cap lies on him";
}

}  // namespace
}  // namespace pellimo

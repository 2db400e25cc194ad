#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/GameScene.h"
#include "playtest/Player.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

/// The step in which the father goes after the potato.
constexpr int kChasingThePotato = 7;

const MovieClip& clipOf(Player& player, std::string_view path) {
    return dynamic_cast<const MovieClip&>(*Player::search(*player.scene<GameScene>()->stage(), path));
}

// While the father is away after the potato, the flyer that he stood in front of can be had for as long as it
// shows: on every frame on which he is clear of it the stage takes a tap on it, and its tap area covers it;
// and it shows for well over two seconds.
TEST(StageKondate, TheFlyerCanBeHadWheneverTheFatherIsClearOfIt) {
    Player player;
    int framesClear = 0;
    auto watch = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        const MovieClip& chase = clipOf(player, "_fatherHirouMC");
        if (!chase.visible() || game->stage()->step() != kChasingThePotato) return;
        const Rect flyer = clipOf(player, "_deliChirashiMC").children().front()->stageBounds();
        // The father is the one large drawing of his chase that has no name.
        const bool clear = std::ranges::none_of(chase.children(), [&](const auto& part) {
            return part->name().empty() && part->visible() && part->stageBounds().height > 200 &&
                   part->stageBounds().intersects(flyer);
        });
        if (!clear) return;
        ++framesClear;
        const int frame = chase.currentFrame();
        EXPECT_TRUE(frame >= 25 && frame < chase.totalFrames())
            << "frame " << frame << ": in view, out of reach";
        const Rect area = clipOf(player, "_deliHitAreaMC").stageBounds();
        EXPECT_TRUE(area.contains({flyer.x, flyer.y}) && area.contains({flyer.right(), flyer.bottom()}))
            << "frame " << frame << ": the flyer reaches " << flyer.x << "," << flyer.y << " to "
            << flyer.right() << "," << flyer.bottom();
    });
    RouteRunner(player).run(routeIn(R"(
stage KONDATE retry
tap _jagaHitAreaMC
until step 1
start
expect BAD2 1
)"));
    EXPECT_GT(framesClear, 60);
}

// A tap on the flyer while the father stands in front of it brings up the clock, "not yet", by its corner,
// and the flyer stays on the fridge: before he has gone after the potato, and as he turns to go.
TEST(StageKondate, TheFlyerTappedWhileTheFatherStandsInFrontOfItSaysNotYet) {
    Player player;
    RouteRunner runner(player);
    int checked = 0;
    bool afterTap = false;
    auto check = runner.lineBegun.connect([&](const Route::Line& line) {
        if (std::exchange(afterTap, false)) {
            const MovieClip& clock = clipOf(player, "_notYetMC");
            EXPECT_TRUE(clock.visible()) << line.verb;
            EXPECT_TRUE(clock.stageBounds().intersects(clipOf(player, "_deliHitAreaMC").stageBounds()));
            EXPECT_TRUE(clipOf(player, "_deliChirashiMC").visible());
            ++checked;
        }
        afterTap = line.verb == "wait";
    });
    runner.run(routeIn(R"(
stage KONDATE retry
tap _deliHitAreaMC
wait 2
tap _jagaHitAreaMC
until _fatherHirouMC frame 12
tap! _deliHitAreaMC
wait 2
until _fatherHirouMC frame 30
tap! _deliHitAreaMC
until step 1
drop 3 _fatherHitAreaMC
start
expect CLEAR 4
)"));
    EXPECT_EQ(checked, 2);
}

TEST(StageKondate, TheStartButtonPressedWithThePotatoTapWaitsUntilTheFatherHasPutThePotatoBack) {
    Player player;
    GameScene& game = player.enterStage("KONDATE");
    player.waitForScene<GameScene>();
    const auto& stage = dynamic_cast<const ComicStage&>(*game.stage());
    player.waitFor("the title call to end", [&] { return game.isIdle() && stage.isIdle(); });
    const auto part = [&](std::string_view name) -> DisplayObject& {
        return *Player::search(*game.stage(), name);
    };
    const MovieClip& pickUp = *part("_fatherHirouMC").asClip();
    const DisplayObject& startBtn = part("startBtn");

    // Two fingers, one on the potato and one on the button, within one frame.
    Display& display = player.host().display();
    for (const char* name : {"_jagaHitAreaMC", "startBtn"}) {
        const Point point = player.pointOn(part(name)).value();
        display.press(point);
        display.release(point);
    }
    player.waitFor("the father to go after the potato", [&] { return pickUp.visible(); });
    player.waitFor("the father to be back", [&] { return stage.isIdle(); });
    EXPECT_FALSE(pickUp.visible());
    EXPECT_TRUE(part("_fatherFirstMC").visible());
    EXPECT_EQ(part("_jagaMC").asClip()->currentFrame(), 1);
    EXPECT_TRUE(startBtn.visible());
    EXPECT_EQ(game.endTag(), EndTag::None);

    player.tapWhenReady("startBtn");
    player.waitFor("the ending", [&] { return game.endTag() == EndTag::BAD2; });
}

// The healthy recipe's dinner must read on a phone: a plate for each of the three, apart from each other, and
// on each a single leaf large enough to be seen, as in the children's hands when they eat it.
TEST(StageKondate, TheHealthyDinnerIsAPlateEachWithOneLeafThatShows) {
    Player player;
    std::vector<Rect> plates;
    std::vector<Rect> leaves;
    auto watch = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage() || !plates.empty()) return;
        const MovieClip& dinner = game->stage()->clip("_dishHealthyMC");
        if (!dinner.visible()) return;
        for (const auto& child : dinner.children()) {
            const Rect seen = child->stageBounds();
            (seen.width > 100 ? plates : leaves).push_back(seen);
        }
    });
    RouteRunner(player).run(routeIn(R"(
stage KONDATE retry
tap _healthyHitAreaMC
drop 2 _fatherHitAreaMC
start
expect BAD 3
)"));
    ASSERT_EQ(plates.size(), 3u);
    ASSERT_EQ(leaves.size(), 3u);
    for (std::size_t i = 0; i + 1 < plates.size(); ++i)
        EXPECT_FALSE(plates[i].intersects(plates[i + 1])) << i;
    for (const Rect& leaf : leaves) EXPECT_GE(leaf.width, 48);
}

}  // namespace
}  // namespace pellimo

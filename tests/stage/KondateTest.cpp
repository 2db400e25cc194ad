#include <gtest/gtest.h>

#include <vector>

#include "game/GameScene.h"
#include "playtest/Player.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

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

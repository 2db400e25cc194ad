#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/GameScene.h"
#include "platform/display/DrawList.h"
#include "platform/puppet/Puppet.h"
#include "playtest/Player.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

// The keeper sprays the rust off holding the can out at the slide, below his chin: it never covers his face
// while he sprays.
TEST(StageSuberi, TheKeeperHoldsTheSprayOutClearOfHisFace) {
    Player player;
    // What a spray can is drawn with, as the one at the foot of the tower shows, to tell it among the
    // keeper's pieces.
    std::set<const Graphic*> can;
    int sprays = 0;
    const auto watch = player.afterFrame.connect([&] {
        const GameScene* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        if (can.empty()) {
            DrawList list;
            game->stage()->clip("_kanSabiMC").drawContents(list, {});
            for (const auto& item : list.items()) can.insert(item.graphic.get());
        }
        const MovieClip& spraying = game->stage()->clip("_rollerSabiToriMC");
        if (!spraying.shown() || spraying.currentFrame() < 16 || spraying.currentFrame() > 40) return;
        for (const auto& child : spraying.children()) {
            const auto* keeper = dynamic_cast<const Puppet*>(child.get());
            if (!keeper) continue;
            DrawList list;
            keeper->drawContents(list, keeper->stageMatrix());
            Rect held;
            Rect figure;
            for (const auto& item : list.items()) {
                Rect& part = can.contains(item.graphic.get()) ? held : figure;
                part = part.united(item.matrix.apply(item.graphic->bounds()));
            }
            ASSERT_GT(held.width, 0) << "on frame " << spraying.currentFrame();
            // His head stands over his feet and takes the upper two fifths of him, about as wide.
            const Point feet = keeper->localToGlobal({0, 0});
            const Rect head{feet.x - figure.height * 0.2, figure.y, figure.height * 0.4, figure.height * 0.4};
            ++sprays;
            EXPECT_FALSE(held.intersects(head)) << "on frame " << spraying.currentFrame();
        }
    });
    RouteRunner(player).run(
        routeIn("stage SUBERI\ntap _kiHitAreaMC\ndrop 2 _kumonosuHitAreaMC\n"
                "tap _sabiKanHitAreaMC\ndrop 1 _rollerHitAreaMC\ntap _hiHitAreaMC\n"
                "expect BAD 5\n"));
    ASSERT_FALSE(can.empty());
    EXPECT_GT(sprays, 20);
}

// The litter bin stands wholly on the first screen, not across the edge between two, where it would be cut
// on both.
TEST(StageSuberi, TheLitterBinStandsWhollyOnOneScreen) {
    Player player;
    const ComicStage& stage = dynamic_cast<const ComicStage&>(*player.enterStage("SUBERI").stage());
    const Rect bin = stage.clip("_binMC").stageBounds();
    ASSERT_GT(bin.width, 0);
    EXPECT_GE(bin.x, 0);
    EXPECT_LE(bin.right(), 640 - 16);
}

}  // namespace
}  // namespace pellimo

#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameScene.h"
#include "playtest/Player.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

// The frame of a pull from which she snatches the dress back and shouts her refusal.
constexpr int kRefusalFrame = 20;

// The first two pulls end in her refusal. The third goes straight from his pull to her yank, so that the
// ending does not play the refusal over again before she trips.
TEST(StageKesyou, OnlyTheFirstTwoPullsEndInHerRefusal) {
    Player player;
    GameScene& game = player.enterStage("KESYOU", true);
    player.waitForScene<GameScene>();
    auto* stage = dynamic_cast<ComicStage*>(game.stage());
    ASSERT_NE(stage, nullptr);
    const auto& pull = dynamic_cast<const MovieClip&>(*Player::search(*stage, "_iyaiyaMC"));
    const DisplayObject& dress = *Player::search(*stage, "_fukuMaHitAreaMC");

    for (int tug = 1; tug <= 3; ++tug) {
        player.waitFor("the stage to wait for the player", [&] { return game.isIdle() && stage->isIdle(); });
        player.tap(dress);
        int furthest = 0;
        player.waitFor("the pull to be over", [&] {
            if (pull.visible()) furthest = std::max(furthest, pull.currentFrame());
            return !pull.visible() && furthest > 0;
        });
        if (tug < 3) {
            EXPECT_GE(furthest, kRefusalFrame) << "pull " << tug << " was not refused";
        } else {
            EXPECT_LT(furthest, kRefusalFrame) << "the third pull was refused before the yank";
        }
    }
    player.waitFor("the ending", [&] { return game.endTag() != EndTag::None; });
    EXPECT_EQ(game.endTag(), EndTag::BAD);
}

}  // namespace
}  // namespace pellimo

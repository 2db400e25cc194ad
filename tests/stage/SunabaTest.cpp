#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "playtest/Player.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

enum Item { kShovel = 1, kBucket, kWater, kFlag };

/// The middle of the item as it is carried, from the foot of the flag's pole.
constexpr Point kAboveFlagFoot{26, -42};

/// A retry of the stage, played by hand.
struct Sandpit {
    Sandpit() : game(&player.enterStage("SUNABA", true)) {
        player.waitForScene<GameScene>();
        stage = dynamic_cast<ComicStage*>(game->stage());
    }

    void waitForPlayer() {
        player.waitFor("the stage to wait for the player", [&] { return game->isIdle() && stage->isIdle(); });
    }
    void fetch(std::string_view hitArea) {
        waitForPlayer();
        player.tap(*Player::search(*stage, hitArea));
        player.tapWhenReady("okBtn");
    }
    /// Lets the item go with its middle at this point.
    void give(int itemNo, Point middle) {
        waitForPlayer();
        player.waitFor("the item bar", [&] { return game->isBarUp(); });
        const Point grip = player.pointOn(*game->slotOf(itemNo)).value();
        player.drag(grip, middle + Player::kFingerBelowItem);
        player.runFrames(2);
    }
    void giveOnto(int itemNo, std::string_view target) {
        give(itemNo, Player::search(*stage, target)->stageBounds().centre());
    }
    /// The top of the sand in this clip, a little way in, above the middle of its base.
    Point topOf(std::string_view sand) {
        const DisplayObject& clip = *Player::search(*stage, sand);
        return {clip.localToGlobal({0, 0}).x, clip.stageBounds().y + 8};
    }

    Player player;
    GameScene* game;
    ComicStage* stage = nullptr;
};

// The flag is held by its foot, which the player sets on the top of the sand, as it looks by then.
TEST(StageSunaba, TheFlagIsTakenWithItsFootOnTheTopOfThePileAsItHasGrown) {
    struct Case {
        bool heapFirst;
        const char* sand;
        EndTag end;
    };
    for (const Case& each :
         {Case{false, "_sunayamaFirstMC", EndTag::BAD2}, Case{true, "_sunayamaFinalMC", EndTag::CLEAR}}) {
        SCOPED_TRACE(each.sand);
        Sandpit play;
        play.fetch("_hatalHitAreaMC");
        if (each.heapFirst) {
            play.fetch("_shovelHitAreaMC");
            play.giveOnto(kShovel, "_suna1HitAreaMC");
            play.fetch("_baketsuHitAreaMC");
            play.giveOnto(kBucket, "_mizukumiHitAreaMC");
            play.fetch("_mizukumiHitAreaMC");
            play.giveOnto(kWater, "_suna2HitAreaMC");
            play.waitForPlayer();
        }
        const Point foot = play.topOf(each.sand);
        play.give(kFlag, {foot.x + kAboveFlagFoot.x, foot.y + kAboveFlagFoot.y});
        EXPECT_EQ(play.game->slotOf(kFlag), nullptr)
            << "the flag went back to the bar, with its foot at " << foot.x << ", " << foot.y;
        play.player.waitFor("the ending", [&] { return play.game->endTag() != EndTag::None; });
        EXPECT_EQ(play.game->endTag(), each.end);
    }
}

}  // namespace
}  // namespace pellimo

#include <gtest/gtest.h>

#include <array>

#include "game/GameScene.h"
#include "playtest/Player.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

constexpr std::array kWalkers = {"_hiDreamUeStartMC", "_hiDreamMigiStartMC", "_hiDreamShitaStartMC",
                                 "_hiDreamHidariStartMC"};
constexpr std::array kBubbles = {"_chouchinSmallMC", "_chouchinMiddleMC", "_chouchinBigMC"};

/// A play of the dream, in which every runner is sent back until the snot bubble is there.
struct Dream {
    Player player;
    GameScene& game = player.enterStage("ONESYO");
    ComicStage& stage = dynamic_cast<ComicStage&>(*game.stage());

    MovieClip& part(std::string_view name) { return stage.clip(name); }

    void toTheBubble() {
        MovieClip& bubbleHitArea = part("_chouchinHitAreaMC");
        player.waitFor("the bubble", [&] {
            for (const char* name : kWalkers) {
                MovieClip& walker = part(name);
                if (walker.visible() && walker.currentFrame() >= 8 && !walker.onLastFrame())
                    player.tap(walker);
            }
            return bubbleHitArea.visible();
        });
    }
    /// The first runner on his way, once he is that far.
    MovieClip& runnerAt(int frame) {
        MovieClip* found = nullptr;
        player.waitFor("a runner", [&] {
            for (const char* name : kWalkers) {
                if (part(name).visible() && part(name).currentFrame() == frame) found = &part(name);
            }
            return found != nullptr;
        });
        return *found;
    }
};

TEST(StageOnesyo, TheBubblesAreGoneTenStepsAfterARunnerGetsThere) {
    Dream dream;
    dream.toTheBubble();
    MovieClip& dreamBoy = dream.part("_hiDreamBadMC");
    dream.player.waitFor("a runner to get there", [&] { return dreamBoy.visible(); });

    for (int step = 1; step <= 12; ++step) {
        dream.player.runFrames();
        const double left = std::max(0, 10 - step) / 10.0;
        for (const char* bubble : kBubbles) EXPECT_NEAR(dream.part(bubble).alpha(), left, 1e-9) << bubble;
    }
    EXPECT_EQ(dream.part("_chouchinSmallMC").alpha(), 0.0);
}

// The first runner gets there while the next is on his way: in that same frame the other turns round, and
// from then on nobody sets out; he hurries off, at twice his pace.
TEST(StageOnesyo, OnceOneIsThereNobodyElseComesAndTheOthersHurryOff) {
    Dream dream;
    MovieClip& dreamBoy = dream.part("_hiDreamBadMC");
    MovieClip& leaving = dream.part("_hiDreamMigiBackMC");
    dream.player.waitFor("a runner to get there", [&] { return dreamBoy.visible(); });
    ASSERT_TRUE(leaving.visible());
    const int framesLeft = leaving.totalFrames() - leaving.currentFrame();

    for (int frame = 1; frame <= (framesLeft + 1) / 2; ++frame) {
        for (const char* name : kWalkers) EXPECT_FALSE(dream.part(name).visible()) << name << " at " << frame;
        dream.player.runFrames();
    }
    EXPECT_TRUE(leaving.onLastFrame());
}

// The bubble tap waits for the frame's step, and that step has found a runner at the toilet: the play no
// longer takes taps, so the tap is dropped and the bed is wet.
TEST(StageOnesyo, ABubbleTapLatchedAsARunnerGetsThereIsDropped) {
    Dream dream;
    dream.toTheBubble();
    // Two frames before he gets there: the press, then the release as he arrives.
    MovieClip& runner = dream.runnerAt(dream.part(kWalkers[0]).totalFrames() - 2);
    const Point bubble = dream.player.pointOn(dream.part("_chouchinHitAreaMC")).value();

    dream.player.host().press(bubble);
    dream.player.runFrames();
    dream.player.host().release(bubble);
    dream.player.runFrames();
    ASSERT_TRUE(runner.onLastFrame());

    EXPECT_TRUE(dream.part("_hiDreamBadMC").visible());
    EXPECT_FALSE(dream.part("_chouchinWareMC").visible());
    dream.player.waitFor("the ending", [&] { return dream.game.endTag() != EndTag::None; });
    EXPECT_EQ(dream.game.endTag(), EndTag::BAD);
}

}  // namespace
}  // namespace pellimo

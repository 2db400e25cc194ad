#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "game/GameScene.h"
#include "host/renderer/Renderer.h"
#include "platform/display/Bitmap.h"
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
            sendBackRunners();
            return bubbleHitArea.visible();
        });
    }
    /// Sends back every runner who has come a little way, as a player who keeps up does.
    void sendBackRunners() {
        for (const char* name : kWalkers) {
            MovieClip& walker = part(name);
            if (walker.visible() && walker.currentFrame() >= 8 && !walker.onLastFrame()) player.tap(walker);
        }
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
        for (const char* bubble : kBubbles) {
            EXPECT_NEAR(dream.part(bubble).alpha(), left, 1e-9) << bubble;
            EXPECT_NEAR(dream.part(bubble).scaleX(), left, 1e-9) << bubble << " shrinks into his nose";
        }
    }
    EXPECT_EQ(dream.part("_chouchinSmallMC").alpha(), 0.0);
}

// The first runner after the quieter start gets there while the next is on his way: in that same frame the
// other turns round, and from then on nobody sets out; he hurries off, at twice his pace.
TEST(StageOnesyo, OnceOneIsThereNobodyElseComesAndTheOthersHurryOff) {
    Dream dream;
    MovieClip& quicker = dream.part("_hiNeteruFinalMC");
    dream.player.waitFor("the quicker runners", [&] {
        dream.sendBackRunners();
        return quicker.visible();
    });
    MovieClip& dreamBoy = dream.part("_hiDreamBadMC");
    MovieClip& leaving = dream.part("_hiDreamShitaBackMC");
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

// A player a second or two late must be able to send each runner back: the first of a play comes alone, and
// nobody sets out until he has sat down or been sent back; after him no runner sets out within a second and a
// half of the one before, through the quicker runners and the bubble, up to the time-up.
TEST(StageOnesyo, RunnersSetOutOneAtATime) {
    Dream dream;
    MovieClip& lid = dream.part("_toireCloseMC");
    const int walk = dream.part(kWalkers[0]).totalFrames();
    std::vector<int> starts;
    std::array<int, 4> lastFrame{};
    for (int frame = 0; !lid.isPlaying() && frame < 120 * 24; ++frame) {
        for (std::size_t side = 0; side < kWalkers.size(); ++side) {
            MovieClip& walker = dream.part(kWalkers[side]);
            const int now = walker.visible() ? walker.currentFrame() : 0;
            if (now > 0 && (lastFrame[side] == 0 || now < lastFrame[side])) starts.push_back(frame);
            lastFrame[side] = now;
            // As late as a slow player: two seconds after he has come.
            if (now >= 48 && !walker.onLastFrame()) dream.player.tap(walker);
        }
        dream.player.runFrames();
    }
    ASSERT_TRUE(lid.isPlaying()) << "nobody got there";
    ASSERT_GE(starts.size(), 16u);
    EXPECT_GE(starts[1] - starts[0], walk) << "the first runner comes alone";
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 36) << "runner " << i + 1 << " at " << starts[i];
    }
}

// The dream opens on one runner, who comes alone and at half the others' pace: one new to the dream has some
// eight seconds to see what he is after, and nobody else sets out meanwhile. Once he has been sent back the
// dream goes on, and the next comes within two seconds.
TEST(StageOnesyo, TheFirstRunnerComesAloneAndSlowlyAndTheDreamWaitsForHim) {
    Dream dream;
    MovieClip& first = dream.runnerAt(1);
    const auto othersOnTheirWay = [&] {
        return std::ranges::count_if(kWalkers, [&](const char* name) {
            return &dream.part(name) != &first && dream.part(name).visible();
        });
    };
    for (int frame = 1; frame <= 2 * first.totalFrames() - 8; ++frame) {
        dream.player.runFrames();
        ASSERT_FALSE(first.onLastFrame()) << "he is there at " << frame;
        ASSERT_EQ(othersOnTheirWay(), 0) << "another sets out at " << frame;
    }
    dream.player.tap(first);
    int frames = 0;
    while (othersOnTheirWay() == 0 && frames <= 4 * 24) {
        dream.player.runFrames();
        ++frames;
    }
    EXPECT_LE(frames, 2 * 24);
}

// The dream boy on his way also shows on the sleeper's face, yet a tap on the sleeping boy is no tap on the
// dream boy: he walks on.
TEST(StageOnesyo, ATapOnTheSleeperLeavesTheDreamBoyWalking) {
    Dream dream;
    MovieClip& runner = dream.runnerAt(30);
    for (const Point face : {Point{200, 800}, Point{260, 840}, Point{160, 760}}) {
        dream.player.tap(face);
        dream.player.runFrames();
        EXPECT_TRUE(runner.visible()) << face.x << "," << face.y;
    }
}

// Each runner comes out of his mist wholly inside the dream, where he can be seen and tapped, not at the edge
// of the view.
TEST(StageOnesyo, RunnersComeOutWellInsideTheView) {
    Dream dream;
    for (const char* name : kWalkers) {
        MovieClip& walker = dream.part(name);
        walker.gotoAndStop(3);
        const Rect seen = walker.stageBounds();
        EXPECT_GE(seen.x, 24) << name;
        EXPECT_LE(seen.right(), 616) << name;
    }
}

// However near his mist he is caught, the tap is seen: a mark jumps over the runner for half a second as he
// turns, and it comes again for the next one sent back on that side.
TEST(StageOnesyo, ARunnerSentBackIsMarkedForHalfASecond) {
    Dream dream;
    for (int round = 1; round <= 5; ++round) {
        MovieClip& walker = dream.runnerAt(8);
        // Where the runner himself is: the walker also carries the sleeper's squirm, far below in the
        // bedroom.
        const Point spot = dream.player.pointOn(walker).value();
        const Rect runner{spot.x - 60, spot.y - 100, 120, 160};
        dream.player.tap(walker);
        dream.player.runFrames();
        ASSERT_FALSE(walker.visible()) << round;
        MovieClip* back = nullptr;
        for (const char* name :
             {"_hiDreamUeBackMC", "_hiDreamMigiBackMC", "_hiDreamShitaBackMC", "_hiDreamHidariBackMC"}) {
            if (dream.part(name).visible() && !dream.part(name).onLastFrame()) back = &dream.part(name);
        }
        ASSERT_NE(back, nullptr) << round;
        MovieClip& mark = back->clip("_sentBack");
        for (int frame = 1; frame <= 12; ++frame) {
            EXPECT_TRUE(mark.isPlaying() && !mark.onLastFrame()) << round << " at " << frame;
            EXPECT_TRUE(mark.stageBounds().intersects(runner.grown(40))) << round << " at " << frame;
            dream.player.runFrames();
        }
    }
}

// The dream's meadow lies within the cloud: beside and below the cloud the bedroom wall shows, not grass, and
// the cloud's pink outline runs unbroken under the meadow.
TEST(StageOnesyo, TheDreamMeadowKeepsInsideTheCloud) {
    Dream dream;
    MovieClip& toilet = dream.part("_toireCloseMC");
    dream.player.waitFor("the dream to open", [&] { return toilet.visible(); });
    const Rect area{0, 480, 640, 240};
    const Image image = Renderer::rasterise(*BitmapData::draw({area.width, area.height}, kWhite, dream.stage,
                                                              Matrix::translation(-area.x, -area.y)));
    const auto near = [&](int x, int y, std::uint32_t colour) {
        const std::uint32_t pixel = image.pixel(x, y - int(area.y));
        for (int shift : {0, 8, 16}) {
            if (std::abs(int((pixel >> shift) & 0xff) - int((colour >> shift) & 0xff)) > 12) return false;
        }
        return true;
    };
    constexpr std::uint32_t kMeadow = 0xd6f0cf, kOutline = 0xf0b9cf;
    struct Point {
        int x, y;
    };
    for (const Point at :
         {Point{50, 560}, Point{594, 600}, Point{70, 630}, Point{570, 630}, Point{320, 700}}) {
        EXPECT_FALSE(near(at.x, at.y, kMeadow)) << "grass at " << at.x << "," << at.y;
    }
    for (int x : {200, 320, 440}) {
        bool outlined = false;
        for (int y = 600; y < 720 && !outlined; ++y) outlined = near(x, y, kOutline);
        EXPECT_TRUE(outlined) << "no outline under the meadow at x " << x;
    }
}

// The night of the dream runs out over the whole dream: the sun is low over the hills as it opens, climbs in
// each of the sleeper's patterns and never sinks back, and stands wholly up as time is up, not before; the
// bubble phase gives time enough to look at the bubble between runners.
TEST(StageOnesyo, TheDreamSunIsUpJustAsTimeIs) {
    Dream dream;
    MovieClip& sun = dream.part("_yumeFieldMC").clip("_in._dawnMC");
    MovieClip& lid = dream.part("_toireCloseMC");
    dream.player.waitFor("the dream to run", [&] { return lid.visible(); });
    const int opening = sun.currentFrame();
    EXPECT_LE(opening, 2);
    // The sun's frame as each of the sleeper's later patterns begins.
    const std::array patterns = {&dream.part("_hiNeteruFinalMC"), &dream.part("_hiStandbyMC")};
    std::array<int, 2> climbedTo{};
    int frames = 0, bubbleFrames = 0, last = opening;
    while (!lid.isPlaying() && frames < 60 * 24 * 2) {
        dream.sendBackRunners();
        dream.player.runFrames();
        ++frames;
        ASSERT_GE(sun.currentFrame(), last) << "the sun sinks at " << frames;
        last = sun.currentFrame();
        for (std::size_t pattern = 0; pattern < patterns.size(); ++pattern) {
            if (climbedTo[pattern] == 0 && patterns[pattern]->visible()) climbedTo[pattern] = last;
        }
        bubbleFrames += climbedTo[1] != 0;
        if (!lid.isPlaying()) {
            ASSERT_FALSE(sun.onLastFrame()) << "up too soon, at " << frames;
        }
    }
    EXPECT_GT(climbedTo[0], opening + 200) << "no climb while the first runners come";
    EXPECT_GT(climbedTo[1], climbedTo[0] + 300) << "no climb while the quicker runners come";
    EXPECT_GE(bubbleFrames, 13 * 24);
    EXPECT_TRUE(sun.onLastFrame());
    for (int frame = 1; frame <= 48; ++frame) dream.player.runFrames();
    EXPECT_TRUE(sun.onLastFrame()) << "the sun stays up through the ending";
}

// The pop breaks the dream: a boy on his way back fades with the burst, and none is left in the bedroom as
// the dream shrinks back into the sleeper's head.
TEST(StageOnesyo, NoDreamBoyIsLeftInTheRoomAfterThePop) {
    Dream dream;
    dream.toTheBubble();
    MovieClip& walker = dream.runnerAt(40);
    dream.player.tap(walker);
    dream.player.runFrames();
    dream.player.tap(dream.part("_chouchinHitAreaMC"));
    MovieClip& field = dream.part("_yumeFieldMC");
    dream.player.waitFor("the dream to close", [&] { return field.currentFrame() > 17; });
    for (const char* name :
         {"_hiDreamUeBackMC", "_hiDreamMigiBackMC", "_hiDreamShitaBackMC", "_hiDreamHidariBackMC"}) {
        MovieClip& back = dream.part(name);
        if (back.visible() && !back.onLastFrame()) {
            EXPECT_EQ(back.alpha(), 0.0) << name;
        }
    }
}

// Time is up: the toilet's lid drops, the last runner dashes up and gets there, and within six seconds it is
// morning, with the futon hung out and the boy still asleep in it, unlike the morning after the other wet
// bed.
TEST(StageOnesyo, TimeUpEndsWithinSixSecondsOnTheBoyStillAsleep) {
    Dream dream;
    dream.toTheBubble();
    MovieClip& lid = dream.part("_toireCloseMC");
    dream.player.waitFor("the time-up", [&] {
        dream.sendBackRunners();
        return lid.isPlaying();
    });
    int frames = 0;
    while (dream.game.endTag() == EndTag::None && frames <= 240) {
        dream.player.runFrames();
        ++frames;
    }
    EXPECT_EQ(dream.game.endTag(), EndTag::BAD);
    EXPECT_LE(frames, 6 * 24);
    EXPECT_TRUE(dream.part("_hiBadMC").onLastFrame());
}

}  // namespace
}  // namespace pellimo

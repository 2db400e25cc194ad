#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "playtest/Player.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

// A retry puts the peeking boy straight on his last frame, past the frame whose script shows him: he must be
// seen there all the same, from the first frame, and the beetle must take a tap at once.
TEST(StageKabutomushi, ARetryOpensOnTheBoyCrouchingInTheWood) {
    Player player;
    GameScene& game = player.enterStage("KABUTOMUSHI", true);
    auto& stage = dynamic_cast<ComicStage&>(*game.stage());
    const auto& boy = dynamic_cast<const MovieClip&>(*Player::search(stage, "_hiNozokiSmileMC"));
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_TRUE(boy.shown());
        EXPECT_TRUE(boy.onLastFrame());
        EXPECT_TRUE(stage.takesTaps());
        player.runFrames();
    }
}

// Honey put out for the beetle while the boy is away at the melons lands where it was put at once, rather
// than vanishing until he has crept back into the wood.
TEST(StageKabutomushi, HoneyPutOutWhileTheBoyIsAwayLandsAtOnce) {
    const Route route = routeIn(
        "stage KABUTOMUSHI\n"
        "tap _hachimitsuHitAreaMC\n"
        "tap _jouroHitAreaMC\n"
        "drop 1 _suikaBatakeMC\n"
        "until _hiNozokiSmileMC hidden\n"
        "drop 3 _kabutoHitAreaMC\n"
        "expect BAD4 2\n");
    Player player;
    RouteRunner runner(player);
    bool honeyLine = false;
    int framesTaken = -1;
    int framesToLand = -1;
    const auto onLine = runner.lineBegun.connect([&](const Route::Line& line) {
        if (line.verb == "drop" && line.arguments.front() == "3") honeyLine = true;
    });
    const auto watch = player.afterFrame.connect([&] {
        const GameScene* game = player.scene<GameScene>();
        const auto* stage = game ? dynamic_cast<const ComicStage*>(game->stage()) : nullptr;
        if (!honeyLine || !stage || framesToLand >= 0) return;
        if (framesTaken < 0 && !stage->isIdle()) framesTaken = 0;
        if (framesTaken < 0) return;
        if (Player::search(*stage, "_esaHachimitsuMC")->shown()) framesToLand = framesTaken;
        ++framesTaken;
    });
    runner.run(route);
    ASSERT_GE(framesTaken, 0) << "the honey was never taken";
    EXPECT_GE(framesToLand, 0) << "the honey never landed";
    EXPECT_LE(framesToLand, 2) << "the honey showed only after " << framesToLand << " frames";
}

}  // namespace
}  // namespace pellimo

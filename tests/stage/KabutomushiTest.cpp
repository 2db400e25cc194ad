#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "playtest/Player.h"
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

}  // namespace
}  // namespace pellimo

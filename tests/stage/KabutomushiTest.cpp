#include <gtest/gtest.h>

#include <vector>

#include "game/GameScene.h"
#include "platform/puppet/Puppet.h"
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

// In the clear picture the boy holds the beetle up in its cage and hops for joy beside grandpa: neither the
// cage nor the boy ever comes over grandpa's face, in any frame of the picture's loop.
TEST(StageKabutomushi, TheClearPictureKeepsGrandpasFaceClear) {
    Player player;
    RouteRunner(player).run(routeIn(R"(
stage KABUTOMUSHI retry
tap _jouroHitAreaMC
drop 1 _suikaBatakeMC
until _suikaTaberuMC visible
tap _suikaHitAreaMC
drop 2 _kabutoHitAreaMC
expect CLEAR 4
)"));
    GameScene& game = *player.scene<GameScene>();
    const MovieClip* picture = nullptr;
    player.waitFor("the clear picture", [&] {
        DisplayObject* holder = Player::search(game, "_shMC._in");
        const MovieClip* in = holder ? holder->asClip() : nullptr;
        if (in && in->visible() && !in->children().empty()) picture = in->children().front()->asClip();
        return picture != nullptr;
    });
    // The picture's two puppets: grandpa, then the boy with the cage in his hand.
    std::vector<const DisplayObject*> cast;
    for (const auto& child : picture->children()) {
        if (dynamic_cast<const Puppet*>(child.get())) cast.push_back(child.get());
    }
    ASSERT_EQ(cast.size(), 2u);
    // It comes up and stands still before it plays.
    player.waitFor("the picture to play", [&] { return picture->currentFrame() > 1; });
    for (int frame = 0; frame < picture->totalFrames(); ++frame) {
        const Rect grandpa = cast[0]->stageBounds();
        // His face: the middle of his head, from the eyes to the beard, in the top third of him.
        const Rect face{grandpa.x + grandpa.width * 0.25, grandpa.y + grandpa.height * 0.16,
                        grandpa.width * 0.5, grandpa.height * 0.18};
        const Rect boy = cast[1]->stageBounds();
        EXPECT_FALSE(boy.intersects(face)) << "frame " << picture->currentFrame() << ": the boy reaches "
                                           << boy.right() << " and grandpa's face begins at " << face.x;
        player.runFrames();
    }
}

}  // namespace
}  // namespace pellimo

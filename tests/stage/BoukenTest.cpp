#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/Main.h"
#include "game/GameScene.h"
#include "host/renderer/Renderer.h"
#include "platform/display/Bitmap.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"
#include "support/InsideTheView.h"
#include "support/Painted.h"

namespace pellimo {
namespace {

// The boulder shakes the chamber in a cycle of five frames, and it leaves the chamber on whichever step of
// the cycle the clip's timing gives. Every time the boy waits for the player, before the shake and after
// the escape from it, the stage must stand where it began: a stage left a few units off would put every
// hit area and every snapshot off with it.
TEST(StageBouken, WheneverTheBoyWaitsTheChamberStandsAtRest) {
    const std::vector<Route> routes = routesOf("BOUKEN");
    ASSERT_FALSE(routes.empty());
    int waitsAfterShaking = 0;
    for (const Route& route : routes) {
        SCOPED_TRACE("the route at line " + std::to_string(route.lines.front().number));
        Player player;
        bool shaken = false;
        std::string wrong;
        const auto watch = player.afterFrame.connect([&] {
            const GameScene* game = player.scene<GameScene>();
            const STAGE_BASE* stage = game ? game->stage() : nullptr;
            if (!stage) return;
            const bool atRest = stage->position() == Point{0, 0};
            shaken = shaken || !atRest;
            if (!game->isIdle() || stage->step() != STAGE_BASE::STEP_TAIKI) return;
            waitsAfterShaking += shaken;
            if (wrong.empty() && !atRest)
                wrong = "the stage stands at (" + std::to_string(stage->x()) + ", " +
                        std::to_string(stage->y()) + ")";
        });
        RouteRunner(player).run(route);
        EXPECT_EQ(wrong, "");
    }
    // Some routes escape the boulder and play on.
    EXPECT_GT(waitsAfterShaking, 0);
}

// Taking a pedestal's key springs its trap when the clip of the taking passes its label "stop". Were that
// clip to come to rest on the label, a step that tested it alone would spring the trap again on every
// frame, restarting the boy's fright, and the play would never end. Held on the label here, each trap goes
// off once and its ending comes.
TEST(StageBouken, AKeyTakenSpringsItsTrapOnceEvenIfItsClipRestsThere) {
    const std::string eyeSet =
        "stage BOUKEN\ntap _honouHidariHitAreaMC\nuntil _fireHidariMC._fire label kieru_end\n"
        "tap _honouHidariHitAreaMC\ndrop 2 _usagiHitAreaMC\n";
    const struct {
        const char* taking;
        std::string rest;
    } traps[] = {
        {"_daizaIwaToruMC", "tap _iwaKagiHitAreaMC\nexpect BAD 2\n"},
        {"_daizaUsagiToruMC", "tap _usaKagiHitAreaMC\nexpect BAD 3\n"},
    };
    for (const auto& trap : traps) {
        SCOPED_TRACE(trap.taking);
        const Route route = routeIn(eyeSet + trap.rest);
        Player player;
        const auto hold = player.afterFrame.connect([&] {
            const GameScene* game = player.scene<GameScene>();
            STAGE_BASE* stage = game ? game->stage() : nullptr;
            DisplayObject* found = stage ? Player::search(*stage, trap.taking) : nullptr;
            MovieClip* taking = found ? found->asClip() : nullptr;
            if (taking && taking->currentLabel() == "stop") taking->stop();
        });
        EXPECT_NO_THROW(RouteRunner(player).run(route));
    }
}

// The two pedestals stand close, and each one's open slabs reach under the other. The slabs lie in the floor
// under both, so the foot of each pedestal shows whole while they wait and while either key is taken.
TEST(StageBouken, ThePedestalsStandOverTheOpenSlabs) {
    const std::string pedestalsUp =
        "stage BOUKEN\ntap _honouHidariHitAreaMC\nuntil _fireHidariMC._fire label kieru_end\n"
        "tap _honouHidariHitAreaMC\ndrop 2 _usagiHitAreaMC\n";
    const struct {
        const char* taking;
        std::string rest;
    } takings[] = {
        {"_daizaIwaToruMC", "tap _iwaKagiHitAreaMC\nexpect BAD 2\n"},
        {"_daizaUsagiToruMC", "tap _usaKagiHitAreaMC\nexpect BAD 3\n"},
    };
    // Low on each pedestal, where the neighbour's slab reaches: the stone one's and the rabbit one's colour.
    const struct {
        int x, y;
        std::uint32_t colour;
    } feet[] = {{250, 840, 0xa99f8e}, {300, 840, 0xc9a56e}};
    for (const auto& taking : takings) {
        Player player;
        int looks = 0;
        const auto watch = player.afterFrame.connect([&] {
            const GameScene* game = player.scene<GameScene>();
            STAGE_BASE* stage = game ? game->stage() : nullptr;
            DisplayObject* found = stage ? Player::search(*stage, taking.taking) : nullptr;
            const MovieClip* clip = found ? found->asClip() : nullptr;
            if (!clip) return;
            // Once as the pedestals wait, and once as the boy reaches for the key.
            DisplayObject* pedestal = Player::search(*stage, "_daizaIwaMC");
            const bool waiting = looks == 0 && game->isIdle() && stage->step() == STAGE_BASE::STEP_TAIKI &&
                                 pedestal->visible();
            const bool reaching = looks == 1 && clip->visible() && clip->currentFrame() == 3;
            if (!waiting && !reaching) return;
            SCOPED_TRACE(std::string(taking.taking) + (waiting ? " waiting" : " reaching"));
            ++looks;
            const Image image = Renderer::rasterise(*BitmapData::draw({640, 1010}, kWhite, *stage, Matrix{}));
            for (const auto& foot : feet) {
                const std::uint32_t pixel = image.pixel(foot.x, foot.y);
                for (int shift : {0, 8, 16}) {
                    EXPECT_NEAR(int((pixel >> shift) & 0xff), int((foot.colour >> shift) & 0xff), 10)
                        << "at " << foot.x << "," << foot.y;
                }
            }
        });
        RouteRunner(player).run(routeIn(pedestalsUp + taking.rest));
        EXPECT_EQ(looks, 2) << taking.taking;
    }
}

// The ruin has music of its own, which the game screen brings up on a first play and on a retry alike, and
// which plays on under the result of the clear. The stage itself leaves the music alone.
TEST(StageBouken, ItsOwnMusicComesUpOnEveryPlayAndOutlastsTheClear) {
    const std::string toTheDoor =
        "tap _honouHidariHitAreaMC\nuntil _fireHidariMC._fire label kieru_end\ntap _honouHidariHitAreaMC\n"
        "drop 2 _usagiHitAreaMC\ntap _kanokeHitAreaMC\ntap _iwaKagiHitAreaMC\nuntil _hiBikkuriMC visible\n"
        "tap! _kanokeHitAreaMC\ntap _kakushiHitAreaMC\ntap _kakushiHitAreaMC\ndrop 1 _kagiHitAreaMC\n"
        "expect CLEAR 4\n";
    for (const bool retry : {false, true}) {
        SCOPED_TRACE(retry ? "a retry" : "a first play");
        Player player;
        RouteRunner(player).run(
            routeIn(std::string("stage BOUKEN") + (retry ? " retry\n" : "\n") + toTheDoor));
        player.runFrames(player.main().fps * 6);
        EXPECT_THAT(player.host().speaker().playing(), testing::Contains("BGM_BOUKEN"));
        EXPECT_THAT(player.host().speaker().playing(), testing::Not(testing::Contains("BGM_MAIN")));
    }
}

// The boy runs from the waking statue or the boulder towards the coffin side of the chamber, and is caught
// there. Whatever he does once he has walked in, his hat and his arms stay inside the view on every frame.
TEST(StageBouken, TheBoyStaysWholeInsideTheView) {
    const char* const kBoy[] = {"_hiFirstMC",     "_hiBikkuriMC",  "_hiBikkuriUsagiMC", "_hiBadNigeruMC",
                                "_hiBadOchiruMC", "_hiNikonikoMC", "_hiNikoniko2MC"};
    const InsideTheView seen = watchInsideTheView("BOUKEN", kBoy);
    EXPECT_EQ(seen.firstCut, "");
    EXPECT_GT(seen.framesSeen, 0);
}

}  // namespace
}  // namespace pellimo

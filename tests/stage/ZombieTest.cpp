#include <gtest/gtest.h>

#include <functional>

#include "game/GameScene.h"
#include "playtest/Player.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

// The intro acts on the cabinet's "stop" and on the first knock's "move_tile". A clip that came to rest on
// such a label would be found there on every frame: the zombie would set off for the door again and again,
// or the boy would start getting his breath back for ever. Each label is acted on once, and the intro goes
// on.
TEST(StageZombie, AnIntroClipThatRestsOnItsLabelIsActedOnOnce) {
    struct Case {
        /// Shown by the step that acts on the label.
        const char* shownFirst;
        const char* resting;
        const char* label;
        const char* next;
        std::function<bool(ComicStage&)> happened;
    };
    const Case cases[] = {
        {"_zombieRun1MC", "_cabinetMC", "stop", "the zombie at the door",
         [](ComicStage& stage) { return stage.clip("_tobiraFirstMC").currentFrame() > 1; }},
        {"_tobiraShimeMC", "_tobiraShimeMC", "move_tile", "the end of the intro",
         [](ComicStage& stage) { return stage.isIdle() && stage.clip("_hiFirstMC").onLastFrame(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.resting);
        Player player;
        GameScene& game = player.enterStage("ZOMBIE");
        player.waitForScene<GameScene>();
        auto& stage = dynamic_cast<ComicStage&>(*game.stage());
        const MovieClip& shown = stage.clip(each.shownFirst);
        player.waitFor(std::string(each.shownFirst) + " to come on", [&] { return shown.visible(); });
        stage.clip(each.resting).gotoAndStop(each.label);

        EXPECT_NO_THROW(player.waitFor(each.next, [&] { return each.happened(stage); }));
    }
}

}  // namespace
}  // namespace pellimo

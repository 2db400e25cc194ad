#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "game/STAGE_BASE.h"
#include "platform/display/MovieClip.h"
#include "playtest/Player.h"
#include "screens/TitleScene.h"

namespace pellimo {
namespace {

/// A clip of this symbol below `root` that is on show and, where `place` is given, has its origin there.
const MovieClip* shownClip(const Container& root, std::string_view symbol, std::optional<Rect> place = {}) {
    for (const auto& child : root.children()) {
        const MovieClip* clip = child->asClip();
        if (clip && clip->symbol() == symbol && clip->shown() &&
            (!place || place->contains(clip->localToGlobal({0, 0}))))
            return clip;
        if (const Container* container = child->asContainer()) {
            if (const MovieClip* found = shownClip(*container, symbol, place)) return found;
        }
    }
    return nullptr;
}

/// The first play, by one who waits on each band before doing what it says.
class FirstPlay : public testing::Test {
protected:
    void SetUp() override {
        HeadlessOptions options;
        options.standIns = true;
        player.emplace(options);
        player->waitForScene<TitleScene>();
        player->waitFor("the title's start button", [&] {
            player->dismissInterruption();
            player->runFrames(24);
            return player->reachable("_startBtn") != nullptr;
        });
        player->tapWhenReady("_startBtn");
        game = &player->waitForScene<GameScene>();
        player->tapWhenReady("_okBtn");
    }

    DisplayObject& part(std::string_view name) { return *Player::search(*game->stage(), name); }

    MovieClip& awaitBand(std::string_view name) {
        MovieClip& band = *part(name).asClip();
        player->waitFor(std::string(name),
                        [&] { return band.isPlaying() == false && band.currentFrame() > 1; });
        player->runFrames(48);
        return band;
    }

    void tapAndWait(std::string_view name) {
        player->tap(part(name));
        player->runFrames(30);
    }

    std::optional<Player> player;
    GameScene* game = nullptr;
};

TEST_F(FirstPlay, WhileABandWaitsAHandInTheRoomShowsWhereToTouch) {
    const MovieClip& tapping = awaitBand("_tutorial1MC");
    const Rect cushion = part("_cushion1HitAreaMC").stageBounds();
    EXPECT_NE(shownClip(tapping, "tappingFinger", cushion), nullptr);

    tapAndWait("_cushion1HitAreaMC");
    EXPECT_EQ(shownClip(tapping, "tappingFinger", cushion), nullptr)
        << "the hand stays when the band has gone";
    tapAndWait("_cushion2HitAreaMC");
    tapAndWait("_rimoconHitAreaMC");
    player->tapWhenReady("okBtn");

    // The hand that carries the remote comes to rest on the boy, before it fades and comes round again.
    const MovieClip* swipe = shownClip(awaitBand("_tutorial2MC"), "swipe");
    ASSERT_NE(swipe, nullptr);
    const Rect boy = part("_hiFirstMC").stageBounds();
    const DisplayObject& hand = *swipe->children().front();
    player->waitFor("the hand on the boy", [&] { return boy.contains(hand.localToGlobal({0, 0})); });
}

}  // namespace
}  // namespace pellimo

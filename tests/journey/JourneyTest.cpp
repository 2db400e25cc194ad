/*
 * Plays a new user's first session by pointer, from the title through the tutorial and a second
 * stage to the sticker album, then starts again on the same data and checks that the progress is
 * still there. The steps go through a Player, whose waits run the game until the next tap can
 * work. Two further tests cover Monkey, which plays from a seed: the same seed must give the same
 * digest, and a stage that has stopped responding must end in a PlayFailure.
 */
#include <gmock/gmock.h>

#include "frame/Main.h"
#include "game/GameScene.h"
#include "platform/display/TextField.h"
#include "playtest/Monkey.h"
#include "save/Pro.h"
#include "screens/SelectScene.h"
#include "screens/StickerScene.h"
#include "screens/TitleScene.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

/// A new user's first quarter of an hour, by pointer alone and with the phone's stand-ins.
class Journey : public testing::TestWithParam<DeviceKind> {
protected:
    // Also serves as a restart: emplace() destroys the running Player and builds a new one on the
    // same data folder, so only what was saved carries over.
    void launch() {
        HeadlessOptions options;
        options.device = GetParam();
        options.dataFolder = dataFolder.path();
        options.standIns = true;
        player.emplace(options);
        player->waitForScene<TitleScene>();
        // Each round of the wait clears an interruption and gives the game 24 frames, until
        // nothing keeps the pointer from the start button.
        player->waitFor("the title's start button", [&] {
            player->dismissInterruption();
            player->runFrames(24);
            return player->reachable("_startBtn") != nullptr;
        });
    }

    GameScene& game() { return player->waitForScene<GameScene>(); }

    // Scene and stage must both be idle. The cast to a reference throws on any other kind of
    // stage, so this is for comic stages only.
    void awaitIdleStage() {
        player->waitFor("the stage", [&] {
            return game().isIdle() && dynamic_cast<ComicStage&>(*game().stage()).isIdle();
        });
    }

    void tapOnStage(const std::string& name) {
        awaitIdleStage();
        player->tapWhenReady(name);
    }

    // The clip has to exist in the game scene already, as the search result is used unchecked; it
    // may still be hidden.
    void awaitOnShow(const std::string& name) {
        player->waitFor(name, [&] { return Player::search(game(), name)->shown(); });
    }

    /// As one who hesitates, and so is shown both fingers.
    void playTutorial() {
        player->tapWhenReady("_startBtn");
        EXPECT_FALSE(game().clip("headerMC").visible());
        player->tapWhenReady("_okBtn");
        tapOnStage("_leftTanaHitAreaMC");
        awaitOnShow("_tutorialFinger1MC");
        tapOnStage("_cushion1HitAreaMC");
        tapOnStage("_cushion2HitAreaMC");
        tapOnStage("_rimoconHitAreaMC");
        player->tapWhenReady("okBtn");
        tapOnStage("_leftTanaHitAreaMC");
        awaitOnShow("_tutorialFinger2MC");
        const Point boy = Player::search(game(), "_hiFirstMC")->stageBounds().centre();
        // The finger is let go at an offset from the boy's centre, so that the item, which is
        // carried above the finger, is what lands on him.
        player->drag(game().clip("footerMC._itemMC1").stageBounds().centre(), boy + Player::kFingerBelowItem);
    }

    void chooseFromSelect(int frame) {
        player->waitForScene<SelectScene>();
        player->waitFor("the page's animations", [&] { return player->reachable("_rightBtn") != nullptr; });
        player->runFrames(120);
        const Point middle =
            Player::search(*player->scene<SelectScene>(), "stageContainer" + std::to_string(frame))
                ->stageBounds()
                .centre();
        // The second tap comes only if the first has not left the select scene, so it cannot hit
        // whatever follows.
        for (int taps = 0; taps < 2 && player->scene<SelectScene>(); ++taps) {
            player->tap(middle);
            player->runFrames(6);
        }
    }

    EndTag awaitEnding() {
        player->waitFor("the ending", [&] { return game().endTag() != EndTag::None; });
        return game().endTag();
    }

    // Returns the text as the album shows it, so that the readings before and after the restart
    // can be compared word for word.
    std::string completionInAlbum() {
        player->waitForScene<SelectScene>();
        player->runFrames(240);
        player->tapWhenReady("_stickerBtn");
        return player->waitForScene<StickerScene>().textField("_compMC._perTxt").text();
    }

    // Declared before the player and so destroyed after it: the folder outlasts the game that
    // writes to it.
    TemporaryFolder dataFolder;
    std::optional<Player> player;
};

TEST_P(Journey, FromFirstLaunchToTheAlbumAndBackAfterARestart) {
    launch();
    playTutorial();
    player->tapWhenReady("_startBtn");
    chooseFromSelect(2);

    // The order of taps decides the ending: the card alone gives BAD4, while the same card after
    // _nekoHitAreaMC gives CLEAR.
    tapOnStage("_cardHitAreaMC");
    EXPECT_EQ(awaitEnding(), EndTag::BAD4);
    player->tapWhenReady("_retryBtn");
    tapOnStage("_nekoHitAreaMC");
    tapOnStage("_cardHitAreaMC");
    EXPECT_EQ(awaitEnding(), EndTag::CLEAR);
    player->tapWhenReady("_stageBtn");
    const std::string completion = completionInAlbum();
    // 3 of 125 is 2.4 per cent, hence the leading 2.
    EXPECT_THAT(completion, testing::StartsWith("2")) << "3 stickers of 125";

    // Without a suspend: as if the process had been killed.
    launch();
    player->tapWhenReady("_startBtn");
    EXPECT_EQ(completionInAlbum(), completion);
    // Belongs to the second Player, so what follows was read back from the data folder. With
    // stages 1 and 2 cleared, the border of what is open lies between 7 and 8.
    const Pro& pro = *player->main().pro;
    EXPECT_EQ(pro.getStickerGetMAX(), 3);
    EXPECT_EQ(pro.checkStageStat(1), StageStat::STEP_CLEAR);
    EXPECT_EQ(pro.checkStageStat(2), StageStat::STEP_CLEAR);
    EXPECT_NE(pro.checkStageStat(7), StageStat::STEP_MIKAIHO);
    EXPECT_EQ(pro.checkStageStat(8), StageStat::STEP_MIKAIHO);
}

INSTANTIATE_TEST_SUITE_P(Devices, Journey, testing::Values(DeviceKind::Android, DeviceKind::Ios),
                         [](const auto& run) { return run.param == DeviceKind::Ios ? "Ios" : "Android"; });

TEST(Monkey, ASeedReplaysExactly) {
    const auto digestOf = [](std::uint64_t seed) {
        Monkey monkey(seed, "");
        monkey.play(4000);
        return monkey.digest();
    };
    EXPECT_EQ(digestOf(7), digestOf(7));
    // Guards against a digest that would be the same whatever was played.
    EXPECT_NE(digestOf(7), digestOf(13));
}

TEST(Monkey, NoticesAStageThatTakesNoMoreInput) {
    Monkey monkey(1, "KARASU");
    constexpr int kStepThatNothingLeaves = 99;
    // The stage is jammed before the monkey makes its first move, so play() has to give up by
    // itself.
    monkey.player().enterStage("KARASU").stage()->changeAnimStat(kStepThatNothingLeaves);
    EXPECT_THROW(monkey.play(1000), PlayFailure);
}

}  // namespace
}  // namespace pellimo

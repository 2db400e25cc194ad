/*
 * Plays the real game screen with a scripted stage and checks what the screen does around it:
 * title call, adverts, suspension, shaking, popups, sound button, tap ripples and the tutorial's
 * hand-over to the title. `enter` stops at the title call, while `play` goes on to the running
 * stage. Many tests compare the stage's step count with clip frames, since a hold has to stop both
 * and a release has to bring both back.
 */
#include "ads/Ad.h"
#include "ads/AdManager.h"
#include "game/PlayFixture.h"
#include "pop/MenuPop.h"
#include "pop/TutorialPop.h"
#include "screens/TitleMC.h"
#include "support/Backdrops.h"

namespace pellimo {
namespace {

using GameSceneTest = PlayFixture;
using testing::Contains;
using testing::HasSubstr;

TEST_F(GameSceneTest, TheTitleCallAnnouncesTheStageAndThenLetsItAndTheAdvertBegin) {
    enter("ZOMBIE");
    EXPECT_TRUE(game->clip("titleCallMC").visible());
    EXPECT_EQ(game->textField("titleCallMC.titleText._noText").text(), "１４日目");
    EXPECT_EQ(game->textField("headerMC._noText").text(), "ステージ１４");
    EXPECT_FALSE(main->ad_fotter->isStarted());

    // The end of the title call is the signal that both the stage and the footer advert wait for,
    // so the advert is checked before and after it.
    ASSERT_TRUE(host->runUntil([&] { return stage->titleCallEnd; }));
    EXPECT_EQ(game->clip("titleCallMC").currentLabel(), "START");
    EXPECT_TRUE(main->ad_fotter->isStarted());
    EXPECT_THAT(host->speaker().playing(), Contains("BGM_ZOMBIE_2"));
}

TEST_F(GameSceneTest, ARetryHidesTheTitleCallButHearsFromItEvenAcrossAnAdvert) {
    main->pro->setRetryFlg(true);
    enter("ZOO");
    EXPECT_FALSE(game->clip("titleCallMC").visible());
    EXPECT_TRUE(main->ad_fotter->isStarted());
    // The flag is used up on entering, so the next entry shows the title call again unless the
    // flag is set anew.
    EXPECT_FALSE(main->pro->getRetryFlg());

    main->adManager->checkOKFlg = true;
    ASSERT_TRUE(main->adManager->_start_interAdMC());
    // The hidden title call must not finish behind the advert, however long that stays. Its end
    // arrives one frame after the advert closes.
    host->runFrames(100);
    EXPECT_FALSE(stage->titleCallEnd);
    main->adManager->_stop_interAdMC();
    host->runFrames();
    EXPECT_TRUE(stage->titleCallEnd);
}

TEST_F(GameSceneTest, AnAdvertFreezesTheTitleCallAndWhatWasPlayingOfTheStage) {
    enter("ZOO");
    main->adManager->checkOKFlg = true;
    ASSERT_TRUE(main->adManager->_start_interAdMC());
    host->runFrames();
    const auto progress = [&] {
        return std::array{stage->steps, stage->actor.currentFrame(),
                          game->clip("titleCallMC").currentFrame()};
    };
    const auto before = progress();
    host->runFrames(30);
    EXPECT_EQ(progress(), before);

    main->adManager->_stop_interAdMC();
    host->runFrames(3);
    // The stage steps on all three frames, but the clips gain only two: the first frame sets them
    // playing again and they move from the next one on.
    EXPECT_EQ(progress(), (std::array{before[0] + 3, before[1] + 2, before[2] + 2}));
    // This clip must stay at rest: ending the hold may not simply start every clip of the stage.
    EXPECT_FALSE(stage->actor.clip("_resting").isPlaying());
}

TEST_F(GameSceneTest, ASuspensionPausesTheStageUntilItsNextStep) {
    play("ZOO");
    host->deactivate();
    // The actor is still paused after the return as well. It is the stage's next step that sets it
    // going, so the frames run before the last check are needed.
    EXPECT_FALSE(stage->actor.isPlaying());
    host->activate();
    const int steps = stage->steps;
    host->runFrames(2);
    EXPECT_EQ(stage->steps, steps + 2);
    EXPECT_TRUE(stage->actor.isPlaying());
}

TEST_F(GameSceneTest, OnlyTheHomeworkStageHasTheExtraButtonAndOnlyOnce) {
    play("ZOO");
    press("headerMC.magireBtn");
    EXPECT_EQ(stage->extraPresses, 0);

    play("SYUKUDAI");
    press("headerMC.magireBtn");
    // The second press finds the button already used, so the count stays at 1.
    press("headerMC.magireBtn");
    EXPECT_EQ(stage->extraPresses, 1);
}

TEST_F(GameSceneTest, AShakeIsNotRestartedAndComesToRestWhereItBegan) {
    play("ZOO");
    std::vector<double> heights;
    for (int step = 0; step < 5; ++step) {
        // Asks for a new shake before every step. If that restarted it, each height would be -8.5,
        // but the sequence runs on to 0.
        stage->startShakeScreen();
        stage->zikoAnim();
        heights.push_back(stage->y());
    }
    // One more step without a request, to show that the finished shake leaves the stage at rest.
    stage->zikoAnim();
    EXPECT_THAT(heights, testing::ElementsAre(-8.5, 3, -7, -3.5, 0));
    EXPECT_EQ(stage->position(), (Point{-640, 0}));
}

TEST_F(GameSceneTest, AShakeStoppedHalfwayLeavesTheStageWhereItBegan) {
    play("ZOO");
    stage->startShakeScreen();
    stage->zikoAnim();
    stage->zikoAnim();
    ASSERT_NE(stage->position(), (Point{-640, 0}));
    stage->stopShakeScreen();
    EXPECT_EQ(stage->position(), (Point{-640, 0}));
    // A step after the stop must not pick the shake up again.
    stage->zikoAnim();
    EXPECT_EQ(stage->position(), (Point{-640, 0}));
}

TEST_F(GameSceneTest, TheMenuHoldsTheStageAndKeepsTapsFromIt) {
    play("ZOO");
    press("headerMC.menuBtn");
    auto& menu = await<MenuPop>();
    const int steps = stage->steps;
    const int frame = stage->actor.currentFrame();
    // One tap beside the menu and one on a game button beneath it. Their effects are checked only
    // after the menu has closed, so a tap that was merely delayed would show up too.
    host->tap({20, kOnTarget.y});
    press("leftBtn");
    EXPECT_EQ(stage->steps, steps);
    EXPECT_EQ(stage->actor.currentFrame(), frame);

    press(menu, "_in.closeBtn");
    waitUntilIdle();
    host->runFrames(2);
    EXPECT_GT(stage->actor.currentFrame(), frame);
    EXPECT_EQ(stage->taps, 0);
    EXPECT_EQ(game->tile(), 2);
}

TEST_F(GameSceneTest, EveryPopupTakesTheTapsOfTheWholeScreen) {
    // A tall phone and a 3:4 tablet, as a backdrop that fills one of these shapes may leave edges
    // open on the other.
    for (const Size screen : {Size{1170, 2532}, Size{1536, 2048}}) {
        launchWith({.screen = screen});
        play("ZOO");
        // The number makes sure that all the popups were really visited, since a walk that found
        // none would pass unnoticed.
        EXPECT_EQ(expectBackdrops(host->display(), *game), 12);
    }
}

// The game's round font draws half-width Latin letters narrow and square, unlike its kana and its full-width
// letters, so a button of the game screen's dialogs that says "OK" must say it in full width.
TEST_F(GameSceneTest, EveryButtonOfTheDialogsIsLetteredInTheRoundFullWidthLetters) {
    play("ZOO");
    std::vector<std::string> labels;
    const std::function<void(DisplayObject&, bool)> read = [&](DisplayObject& object, bool inButton) {
        // Once inside a button, everything below it counts as its lettering. The flag is passed by
        // value, so neighbours of the button are not affected.
        inButton = inButton || object.name().ends_with("Btn") || object.name().ends_with("btn");
        if (const auto* field = dynamic_cast<const TextField*>(&object); field && inButton)
            labels.push_back(field->text());
        if (Container* container = object.asContainer()) {
            for (const auto& child : container->children()) read(*child, inButton);
        }
    };
    read(game->clip("popDummy"), false);
    for (const std::string& label : labels) {
        // Looking at single bytes is enough: in UTF-8 every byte of a full-width letter is above
        // 127 and cannot match these ranges.
        EXPECT_FALSE(std::ranges::any_of(label, [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        })) << label;
    }
}

TEST_F(GameSceneTest, TheSoundButtonSwitchesTheSettingAndItsOwnLook) {
    play("ZOO");
    for (const bool off : {true, false}) {
        press("headerMC.soundBtn");
        EXPECT_EQ(main->soundNg(), off);
        EXPECT_EQ(game->clip("headerMC.soundBtn._off").visible(), off);
        EXPECT_EQ(game->clip("headerMC.soundBtn._on").visible(), !off);
    }
}

TEST_F(GameSceneTest, EachTapGivesOneRippleAndIdleOnesAreReused) {
    play("ZOO");
    const auto& ripples = game->clip("tapAreaMC").children();
    host->tap({100, 700});
    host->drag({200, 700}, {300, 700});
    // The tap and the drag give one ripple each, so a drag does not leave a trail.
    ASSERT_EQ(ripples.size(), 2u);
    EXPECT_EQ(ripples[0]->position(), (Point{100, 700}));

    host->runFrames(main->fps);
    EXPECT_FALSE(ripples[0]->visible() || ripples[1]->visible());
    // Both ripples have faded after a second, so the third tap takes one of them and the list does
    // not grow.
    host->tap({400, 700});
    EXPECT_EQ(ripples.size(), 2u);
}

TEST_F(GameSceneTest, TheTutorialShowsItsCardOverARunningStageAndHandsOverToTheTitle) {
    main->pro->setStageSelectNo(1);
    enterSelected();
    EXPECT_TRUE(stage->titleCallEnd);
    EXPECT_FALSE(game->clip("headerMC").visible() || game->clip("_cameraBtn").visible());

    stage->tutorialPopFlg = true;
    auto& card = await<TutorialPop>();
    const int steps = stage->steps;
    EXPECT_FALSE(card.clip("_in._okBtn").visible());
    ASSERT_TRUE(host->runUntil([&] { return card.clip("_in._okBtn").visible(); }));
    // Unlike the menu, this card does not hold the stage, so the steps go on while it waits to
    // show its button.
    EXPECT_GT(stage->steps, steps);
    EXPECT_EQ(timesPlayed("SE_PYUI"), 2);
    EXPECT_FALSE(main->ad_fotter->isStarted());
    press(card, "_in._okBtn");
    // The press alone does not start the tutorial. The flag follows within the next 20 frames.
    EXPECT_FALSE(stage->tutorialStartFlg);
    ASSERT_TRUE(host->runUntil([&] { return stage->tutorialStartFlg; }, 20));

    stage->tutorialStat = TutorialStat::PrepareTitle;
    host->runFrames();
    // The title is expected as the front child. The cast to a reference throws if anything else is
    // there, which fails the test.
    auto& title = dynamic_cast<TitleMC&>(*game->children().back());
    EXPECT_FALSE(title.visible());
    stage->tutorialStat = TutorialStat::FadeInTitle;
    // The fade lasts exactly one second: it is still running after fps - 1 frames, and the next
    // frame moves the state on to RunTitle.
    host->runFrames(main->fps - 1);
    EXPECT_TRUE(title.visible());
    EXPECT_EQ(stage->tutorialStat, TutorialStat::FadeInTitle);
    host->runFrames();
    EXPECT_EQ(stage->tutorialStat, TutorialStat::RunTitle);
}

}  // namespace
}  // namespace pellimo

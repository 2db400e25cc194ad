/*
 * Checks the title in its first-launch form, in its regular form and as the clip handed over after
 * the tutorial. openTitle() brings up either of the first two and waits until the house advert is
 * gone. The tests then tap clips of the one TitleMC on the screen and watch for opened addresses,
 * popups and the start of a scene switch.
 */
#include "ads/AdManager.h"
#include "game/GameScene.h"
#include "pop/LinePop.h"
#include "screens/ScreenFixture.h"
#include "screens/SelectScene.h"
#include "screens/TitleMC.h"
#include "screens/TitleScene.h"

namespace pellimo {
namespace {

class TitleTest : public ScreenFixture {
protected:
    // A finished tutorial takes two starts: the first gives access to the progress, and the second
    // builds the title from it. The wait at the end matters because the advert is up after a start
    // and the tests need the title itself.
    void openTitle(bool tutorialFinished) {
        start();
        if (tutorialFinished) {
            main->pro->setStageSelectNo(1);
            main->pro->tutorialEnd();
            start();
        }
        ASSERT_TRUE(host->runUntil([&] { return !main->adManager->_is_disp_jishaZengamen(); }));
    }

    MovieClip& title(std::string_view path) const { return only<TitleMC>().clip(path); }
    bool switching() const { return !main->sceneController->started(); }
};

TEST_F(TitleTest, TheFirstLaunchFadesOutIntoStageOne) {
    openTitle(false);
    EXPECT_TRUE(title("_titleLogoMaeMC").shown());
    EXPECT_TRUE(title("_hiTutorialMaeMC").shown());
    EXPECT_FALSE(title("_titleLogoMC").shown());
    EXPECT_FALSE(title("_shMC").shown());

    tap(title("_startBtn"));
    // Only the logo fades at first; the stage background must still be fully opaque when it has
    // gone.
    ASSERT_TRUE(host->runUntil([&] { return title("_titleLogoMaeMC").alpha() <= 0; }, 21));
    EXPECT_EQ(title("_stageHaikeiMC").alpha(), 1);
    // Pins the delay to the frame: after 35 more frames nothing has begun, and the 36th starts the
    // switch.
    host->runFrames(35);
    EXPECT_FALSE(switching());
    host->runFrames();
    EXPECT_TRUE(switching());
    EXPECT_EQ(main->pro->getStageSelectNo(), 1);
    EXPECT_TRUE(host->runUntil([&] { return scene<GameScene>() != nullptr; }, 24));
}

TEST_F(TitleTest, TheRegularTitleOpensItsLinksAndTheStageSelect) {
    // The domain is set before the start, and the privacy address below must be built from it.
    boot({.settings = {{"web_domain", "maker.test"}}});
    openTitle(true);
    EXPECT_TRUE(title("_shMC").shown());
    EXPECT_FALSE(title("_hiTutorialMaeMC").shown());

    tap(title("footerMC._prBtn"));
    EXPECT_THAT(host->system().openedUrls, testing::ElementsAre("http://maker.test/app_p/privacy.html"));

    tapAndSettle(title("footerMC._lineBtn"));
    ASSERT_TRUE(only<LinePop>().shown());
    // The start button lies beneath the open popup. The same tap works further down, once the
    // popup is closed.
    tap(title("_startBtn"));
    EXPECT_FALSE(switching()) << "the prompt's backdrop takes the tap";
    tapAndSettle(only<LinePop>().clip("_in._closeBtn"));

    tap(title("_startBtn"));
    finishSwitch();
    EXPECT_TRUE(scene<SelectScene>());
}

TEST_F(TitleTest, TheHouseAdvertComesOnceARun) {
    start();
    switchTo<SelectScene>();
    switchTo<TitleScene>();
    // The second visit to the title must leave the count where the first one put it.
    EXPECT_EQ(main->adManager->zengamenCnt, 1);
}

TEST_F(TitleTest, AfterTheTutorialTheButtonsWorkOnlyOnceTheFirstShowIsOver) {
    openTitle(true);
    switchTo<SelectScene>();
    // Adds the clip to the select screen, where title() then finds it, and takes it through the
    // tutorial calls in order: set, one second of fading, end.
    auto& handedOver = screen().add<TitleMC>(*main);
    handedOver.tutorialSet();
    for (int frame = 0; frame < main->fps; ++frame) handedOver.tutorialAlpha();
    handedOver.tutorialEnd();
    // The test has to drive the clip's loop itself, once per frame.
    const auto loop = host->display().enterFrame.connect([&] { handedOver._loop(); });

    ASSERT_TRUE(host->runUntil([&] { return title("_shMC").shown(); }));
    EXPECT_TRUE(title("_firstAnimMC").onLastFrame());
    EXPECT_FALSE(title("_firstAnimMC.children").shown());
    // The regular title is already visible here, but its buttons are still fading in, so the tap
    // must open nothing. After settle() the same tap works.
    tap(title("footerMC._prBtn"));
    EXPECT_THAT(host->system().openedUrls, testing::IsEmpty());

    settle();
    EXPECT_EQ(title("_startBtn").alpha(), 1);
    tap(title("footerMC._prBtn"));
    EXPECT_THAT(host->system().openedUrls, testing::SizeIs(1));
}

}  // namespace
}  // namespace pellimo

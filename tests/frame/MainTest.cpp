/*
 * Checks the game's frame: starting up, fitting the screen, keeping settings, and going to the
 * background and back. The start-up tests boot a host with the options they need and launch the
 * game on it. The life-cycle tests use scenes that note their calls, so that the text from
 * takeCalls() shows the order in which suspending, resuming and removing reached them. How a
 * resume goes on depends on the length of the absence and on flags that excuse it from showing an
 * advert.
 */
#include "frame/BitmapDataMaster.h"
#include "frame/MainShori.h"
#include "frame/MyUtil.h"
#include "frame/ProbeScene.h"
#include "save/MySqlLite.h"
#include "screens/TitleScene.h"
#include "services/MyOptIn.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using StartUp = GameFixture;

TEST_F(StartUp, ReachesTheTitleOnEitherDeviceAndLeavesNothingBehind) {
    for (const DeviceKind device : {DeviceKind::Android, DeviceKind::Ios}) {
        boot({.device = device});
        start();
        EXPECT_TRUE(scene<TitleScene>());
        EXPECT_THAT(main->vNo, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
        EXPECT_EQ(host->system().keptAwake, device == DeviceKind::Ios);

        // Destroys the game but keeps the host. The minute that follows gives a forgotten timer
        // time to show itself.
        main.reset();
        host->advance(60'000);
        EXPECT_THAT(host->display().root().children(), IsEmpty());
        EXPECT_THAT(host->speaker().playing(), IsEmpty());
    }
}

// The shorter fit decides the scale. 1080 pixels on 640 units make 1.6875 pixels a unit, so 1920
// pixels give 1137.8, cut to 1137, and 2340 would give 1386 but are limited to 1270. On 1536 x
// 2048 the height of 1120 decides and the width grows to 840.
TEST_F(StartUp, FitsTheVisibleAreaToTheScreen) {
    const struct {
        Size screen;
        int width, height;
    } cases[] = {{{1080, 1890}, 640, 1120},
                 {{1536, 2048}, 840, 1120},
                 {{1080, 1920}, 640, 1137},
                 {{1080, 2340}, 640, 1270}};
    for (const auto& [screen, width, height] : cases) {
        boot({.screen = screen});
        launch();
        EXPECT_EQ(main->displayWidth, width);
        EXPECT_EQ(main->displayHeight, height);
        EXPECT_NEAR(host->display().visibleArea().width, width, 1);
        EXPECT_NEAR(host->display().visibleArea().height, height, 1);
    }
}

TEST_F(StartUp, StopsWithoutItsTables) {
    const TemporaryFolder install;
    // A first boot only tells where the shipped files are. Linking just the art and the settings
    // leaves the tables out.
    const auto shipped = boot().files().installFolder();
    for (const char* name : {"art", "settings.yaml"})
        std::filesystem::create_symlink(shipped / name, install.path() / name);
    boot({.installFolder = install.path()});

    EXPECT_THAT([&] { launch(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("StageData.txt")));
    // A start that throws must take back whatever it had already put on the display.
    EXPECT_THAT(host->display().root().children(), IsEmpty());
}

TEST_F(StartUp, KeepsTheSoundSwitchedOff) {
    launch().setSoundNg(true);
    // This is a new run, so the switch has to come from the save. The music is started all the
    // same, but at volume 0.
    EXPECT_TRUE(start().soundNg());
    ASSERT_EQ(timesPlayed("BGM_MAIN"), 1);
    EXPECT_EQ(host->speaker().played().back().volume, 0);
}

TEST_F(StartUp, SharesPicturesAndKnowsTheServersPages) {
    boot({.settings = {{"domain", "app.test:81"}, {"app_id", "42"}}});
    BitmapDataMaster& bitmaps = *launch().bitmapDataMaster;
    ASSERT_TRUE(bitmaps.getStageNoBmp(3));
    // Asking twice gives the same picture and not a second copy.
    EXPECT_EQ(bitmaps.getStageNoBmp(3), bitmaps.getStageNoBmp(3));
    // A stage without a picture of its own gets the placeholder, whereas the sticker number below
    // gets none at all.
    EXPECT_EQ(bitmaps.getStageBmp(31), bitmaps.getItemBmp("UNIMPLEMENTED_BMP"));
    EXPECT_FALSE(bitmaps.getStickerBmp(126));

    MyUtil::_review(*main);
    MyUtil::_line_friend(*main);
    EXPECT_THAT(host->system().openedUrls, ElementsAre("http://app.test:81/api_v1/review.php?app_id=42",
                                                       "http://app.test:81/qv-friend?42-banner"));
}

class LifeCycle : public FrameFixture {
protected:
    void stayAway(int seconds) {
        host->deactivate();
        host->advance(seconds * 1000);
        host->activate();
    }
    bool advertShown() const { return main->adManager->_is_disp_interAdMC(); }
};

TEST_F(LifeCycle, SuspendSilencesAndSavesAndResumeGoesOn) {
    main->soundMaster->playBGM("BGM_COOK");
    host->advance(2000);
    // Noted before suspending, since this is the time that has to be saved.
    const auto suspendedAt = host->clock().epochSeconds();
    host->deactivate();
    EXPECT_THAT(host->speaker().playing(), IsEmpty());
    EXPECT_EQ(host->display().frameRate(), 0);

    host->advance(5000);
    // Deactivates a host that is already in the background. The second event may neither reach the
    // scene again nor move the saved time.
    stayAway(5);
    EXPECT_EQ(takeCalls(), "A chudan, A active");
    EXPECT_EQ(host->display().frameRate(), 24);
    EXPECT_THAT(host->speaker().playing(), ElementsAre("BGM_COOK"));
    // The music goes on from the two seconds it had played; the time away does not count.
    EXPECT_NEAR(host->speaker().played().back().position, 2000, 1);
    EXPECT_EQ(launch().so->data["lastAppData"].toInt64(), suspendedAt);
}

// The limit is 900 seconds: after 899 the scene goes on, at 900 it is removed and the switch to
// the title begins.
TEST_F(LifeCycle, FifteenMinutesAwayLeadToTheTitle) {
    stayAway(899);
    EXPECT_EQ(takeCalls(), "A chudan, A active");

    // With the gate open, the missing advert below is due to the long absence and not to a closed
    // gate.
    openAdvertGate();
    main->adManager->zengamenCnt = 1;
    stayAway(900);
    EXPECT_EQ(takeCalls(), "A chudan, A remove");
    EXPECT_FALSE(advertShown());
    EXPECT_EQ(main->adManager->zengamenCnt, 0);
    finishSwitch();
    EXPECT_TRUE(scene<TitleScene>());
}

TEST_F(LifeCycle, ASystemSheetHoldsTheAppAndThenReturnsToTheScene) {
    openAdvertGate();
    main->mainShori->chudanSystemFlg = true;
    // Longer than the limit, yet the scene is neither resumed nor replaced while the flag is set.
    stayAway(1000);
    EXPECT_TRUE(main->chudanFlg);

    // The flag has to be down before _active() is called, or the game would go on waiting.
    main->mainShori->chudanSystemFlg = false;
    main->adManager->fukki_no_ad = true;
    main->mainShori->_active();
    EXPECT_EQ(takeCalls(), "A chudan, A active");
    EXPECT_FALSE(advertShown());

    stayAway(1);
    EXPECT_TRUE(advertShown()) << "only one resume is spared";
}

TEST_F(LifeCycle, NoResumeAdvertAfterThePushDialogOrUnderTheCover) {
    openAdvertGate();
    // A count above zero spares this one resume its advert and is set back to 0 by it.
    main->myOptIn->pushCnt = 1;
    stayAway(1);
    EXPECT_FALSE(advertShown());
    EXPECT_EQ(main->myOptIn->pushCnt, 0);

    // The count is 0 again, so here it is the switch under way that keeps the advert off.
    main->sceneController->toScene<SceneB>();
    stayAway(1);
    EXPECT_FALSE(advertShown());
}

}  // namespace
}  // namespace pellimo

#include "ads/InterAdMC.h"
#include "host/standin/StandInFixture.h"
#include "host/standin/StandInServer.h"
#include "host/standin/kits/LocalLog.h"
#include "host/standin/kits/SavingShareSheet.h"
#include "host/standin/kits/VideoKit.h"
#include "host/standin/web/WebPicture.h"
#include "platform/display/TextField.h"
#include "pop/SharePop.h"
#include "pop/StickerHintPop.h"
#include "screens/SelectScene.h"
#include "screens/StickerScene.h"
#include "support/AdvertFixture.h"

namespace pellimo {
namespace {

using testing::HasSubstr;
using testing::Not;

// In milliseconds, so that a step can stop 500 ms short of the end or run a second past it.
constexpr Milliseconds kVideoLength = VideoKit::kRewardedSeconds * 1000;
// Only x tells the button from the rest of the footer: the footer test also taps x 320 at this
// height and expects nothing to open.
constexpr Point kFooterLink{560, 1070};

// Runs each case once per device kind. SetUp() has already booted and started the game, so a body
// can go straight to a stage or scene.
class OnBothDevices : public StandInFixture, public testing::WithParamInterface<DeviceKind> {
protected:
    void SetUp() override {
        boot({.device = GetParam(), .standIns = true});
        startAndAgree();
    }

    /// With the question on screen: leaves a video just before its end, then sits through one.
    void expectOnlyWatchingToUnlock(const std::function<bool()>& unlocked) {
        press(shown<KaihoPop>(), "_in._adBtn");
        // Half a second before the end the sheet is still left by "close"; a second past the end,
        // further down, it is left by "end.close".
        host->advance(kVideoLength - 500);
        EXPECT_TRUE(main->chudanFlg);
        press(sheet("PhoneVideo"), "close");
        // A whole video length passes after the close, so a reward still pending from the
        // abandoned video would arrive here and fail the next check.
        host->advance(kVideoLength);
        EXPECT_FALSE(unlocked());
        expectBackInTheGame();

        // The question has to have outlived the abandoned video, because the second attempt
        // presses the same button again.
        press(shown<KaihoPop>(), "_in._adBtn");
        host->advance(kVideoLength + 1000);
        press(sheet("PhoneVideo"), "end.close");
        settle();
        EXPECT_TRUE(unlocked());
        EXPECT_FALSE(shown<KaihoPop>());
        expectBackInTheGame();
    }

    // Looks at everything that may hold the game here: a sheet left open, the flag and an
    // interstitial. It leaves KaihoPop out on purpose, since that question is still up after an
    // abandoned video.
    void expectBackInTheGame() {
        EXPECT_FALSE(sheet("PhoneVideo") || sheet("PhoneShare"));
        EXPECT_FALSE(main->chudanFlg);
        EXPECT_FALSE(shown<InterAdMC>());
    }

    // Settles after each press so that the next popup is there to be pressed. It calls
    // enterStage() itself, so a case can use it several times in a row without first closing the
    // popups by hand.
    MovieClip* openShareSheet() {
        press(&enterStage(), "headerMC.menuBtn");
        settle();
        press(shown<MenuPop>(), "_in.shareBtn");
        settle();
        press(shown<SharePop>(), "_in._shareBtn");
        settle();
        return sheet("PhoneShare");
    }
};

// The empty prefix keeps the test names short, and the lambda ends them in /Android or /Ios
// instead of a number.
INSTANTIATE_TEST_SUITE_P(, OnBothDevices, testing::Values(DeviceKind::Android, DeviceKind::Ios),
                         [](const auto& info) { return info.param == DeviceKind::Ios ? "Ios" : "Android"; });

TEST_P(OnBothDevices, AHintIsUnlockedOnlyByWatchingToTheEnd) {
    enterStage();
    askForHint();
    expectOnlyWatchingToUnlock([&] { return hintUnlocked(); });
    // The unlocking must also reach the log file. Only the beginning of the event's name is
    // compared; what follows the last underscore is left open.
    EXPECT_THAT(*host->files().read(host->files().storageFolder() / LocalLog::kFileName),
                HasSubstr("analytics: hint_kaiho_"));
}

// Left a minute on the question whether to watch, the player gets the idle advert over it, timed from the tap
// that asked; once it is closed, the question is still there and a video watched to the end unlocks the hint.
TEST_P(OnBothDevices, TheIdleAdvertOverTheHintQuestionComesAMinuteAfterTheTapAndLeavesItWorking) {
    enterStage();
    askForHint();
    const InterAdMC& overlay = *main->adManager->interAdMC;
    // At 24 frames a second this is 55 seconds, and the 6 further on make 61, so the advert has to
    // fall around the full minute. The slack leaves room for frames that passed between the tap
    // and this line.
    host->runFrames(55 * 24);
    EXPECT_FALSE(overlay.dispFlg);
    host->runFrames(6 * 24);
    ASSERT_TRUE(overlay.dispFlg);
    EXPECT_TRUE(overlay.houtiDisp);
    press(&overlay, "close_btn");
    settle();
    expectOnlyWatchingToUnlock([&] { return hintUnlocked(); });
}

TEST_P(OnBothDevices, AStickerHintIsUnlockedOnlyByWatchingToTheEnd) {
    const StickerScene& album = switchTo<StickerScene>();
    settle();
    tap(album.clip("_pages.page1._stickerMC4"));
    settle();
    press(shown<StickerHintPop>(), "_in._hintBtn");
    settle();
    // Sticker 4 is both the one tapped on the page and the one asked about here, so unlocking a
    // different sticker would not pass.
    expectOnlyWatchingToUnlock([&] { return main->pro->getStickerStat(4) == StickerStat::HintUnlocked; });
}

TEST_P(OnBothDevices, RestoringTheWindowDoesNotWakeTheGameUnderAVideo) {
    enterStage();
    askForHint();
    press(shown<KaihoPop>(), "_in._adBtn");
    settle();
    host->phone().leaveFront();
    host->phone().returnToFront();
    // Coming back to the front must not clear the flag while the video is open; only closing the
    // sheet may do that, as the last check confirms.
    EXPECT_TRUE(main->chudanFlg);
    press(sheet("PhoneVideo"), "close");
    settle();
    expectBackInTheGame();
}

TEST_P(OnBothDevices, AnInterstitialHoldsTheSceneSwitchUntilItIsClosed) {
    for (const int stageNo : {3, 4, 5}) {
        // setEndFlg() takes no stage number, so the stage has to be selected first. The three
        // clears and the last advert time of 0 set the scene for an interstitial at the next
        // switch.
        main->pro->setStageSelectNo(stageNo);
        main->pro->setEndFlg("CLEAR");
    }
    enterStage();
    main->adManager->lastCMTime = 0;
    main->sceneController->toScene<SelectScene>();
    host->advance(10'000);
    // Still covered after ten seconds: the switch waits for the player to close the advert, not
    // for time to pass.
    EXPECT_TRUE(main->sceneController->covered());
    press(sheet("PhoneVideo"), "end.close");
    finishSwitch();
    expectBackInTheGame();
}

TEST_P(OnBothDevices, OnlyTheButtonOfTheFooterOpensTheBrowser) {
    enterStage();
    host->tap({320, kFooterLink.y});
    EXPECT_THAT(host->system().openedUrls, testing::IsEmpty());
    host->tap(kFooterLink);
    // Exactly one address is expected, so neither the earlier tap beside the button nor a double
    // opening can slip through.
    EXPECT_THAT(host->system().openedUrls,
                testing::ElementsAre(testing::StartsWith("http://server.test/qv-")));
}

TEST_P(OnBothDevices, TheShareSheetSavesOnlyWhenAskedAndAlwaysResumesTheGame) {
    const auto folder = host->files().storageFolder() / SavingShareSheet::kFolder;
    press(openShareSheet(), "_in.cancel");
    settle();
    // Cancelling must leave no trace, neither the folder on disk nor text on the clipboard.
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(host->system().clipboard, "");
    expectBackInTheGame();

    press(openShareSheet(), "_in.save");
    // Saving does not close the sheet, so the game stays held until "_in.close" is pressed.
    EXPECT_TRUE(main->chudanFlg);
    EXPECT_THAT(host->system().clipboard, testing::EndsWith("#Pellimo。"));
    // The sheet shows the path of the saved file, and the picture is read back from exactly that
    // text. If nothing can be read, the empty string fails to decode and the assertion below
    // reports it.
    const auto png = host->files().read(sheet("PhoneShare")->textField("_in.place").text());
    const auto picture = decodePicture(png.value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->bounds(), (Rect{0, 0, 795, 565}));
    press(sheet("PhoneShare"), "_in.close");
    settle();
    expectBackInTheGame();

    // A plain file under the folder's name keeps the folder from being made, which forces the save
    // to fail. The folder left by the first save has to go first. Even then the sheet must close
    // and the game resume.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(host->files().write(folder, "a file in the folder's place"));
    press(openShareSheet(), "_in.save");
    EXPECT_EQ(sheet("PhoneShare")->clip("_in").currentLabel(), "failed");
    press(sheet("PhoneShare"), "_in.close");
    settle();
    expectBackInTheGame();
}

using FirstLaunch = StandInFixture;

TEST_F(FirstLaunch, TheAnswerAboutTrackingIsRememberedAndDecidesTheIdentifier) {
    for (const std::string answer : {"_in.allow", "_in.refuse"}) {
        SCOPED_TRACE(answer);
        // Made anew for each answer, so that the second answer also meets a first launch, yet
        // shared by both boots of one pass, so that the restart finds what was saved.
        const TemporaryFolder data;
        boot({.device = DeviceKind::Ios, .dataFolder = data.path(), .standIns = true});
        launch();
        press(sheet("PhoneConsent"), answer);
        host->runFrames();
        const std::string identifier = main->adManager->ad_id;
        // Both kinds of identifier have the same length, so it is only by its content that the
        // withheld one can be told apart.
        EXPECT_EQ(identifier.size(), AdvertisingId::kWithheld.size());
        EXPECT_EQ(identifier == AdvertisingId::kWithheld, answer == "_in.refuse");

        // Same data folder, but a wall clock set by hand: the question must not come again, and
        // the identifier must be the one from before.
        boot({.device = DeviceKind::Ios,
              .wallClock = 1'800'000'000'000,
              .dataFolder = data.path(),
              .standIns = true});
        start();
        EXPECT_FALSE(sheet("PhoneConsent"));
        EXPECT_EQ(main->adManager->ad_id, identifier);
        // Replaces the host that uses the data folder before that folder is destroyed at the end
        // of the pass.
        boot();
    }
}

TEST_F(FirstLaunch, TheRealServerGetsExactlyTheseRequestsAndNoSecretIsLogged) {
    const std::string key = "SECRETKEY0123456789";
    for (const DeviceKind device : {DeviceKind::Android, DeviceKind::Ios}) {
        const bool ios = device == DeviceKind::Ios;
        SCOPED_TRACE(ios ? "iOS" : "Android");
        const TemporaryFolder folder;
        // Started before the boot, because its address is one of the boot options.
        StandInServer server(folder.path());
        boot({.device = device,
              .settings = {{"tenjin_api_key", key}},
              .server = server.address(),
              .realHttp = true,
              .standIns = true});
        std::vector<std::string> seen;
        std::string token;
        server.watch([&](const SiteRequest& request, const SiteReply& reply) {
            EXPECT_EQ(reply.status, 200) << request.path;
            EXPECT_FALSE(request.posted);
            // The token is not known beforehand, so it is taken from the request itself, to be
            // expected in the address and looked for in the logs.
            if (request.path == "/APN/regist.php") token = request.field("registration_id");
            // Only .php requests are compared with the list below; others still have to be
            // answered with 200 and must not be posts.
            if (request.path.ends_with(".php")) seen.push_back(request.path + "?" + request.query);
        });
        startAndAgree();
        main->adManager->_start_jishaWall();
        settle();
        // The callback holds references to seen and token, which are destroyed before the server
        // is, so it is taken off here.
        server.watch({});

        const std::string os = ios ? "ios" : "android";
        const std::string version = "&v_no=" + main->vNo;
        const std::string runtime = "&airVer=#&platform=native&xram=#";
        // Builds an advert address up to "&ad_id=", leaving the identifier for the caller to
        // append. With "icon" the path ends in nupo_icon.php, and the given keys go between the
        // screen sizes and the version.
        const auto slot = [&](const std::string& kind, const std::string& keys) {
            return "/ad/nupo/nupo_" + kind +
                   ".php?app_id=1&c_h=1890&c_w=1080&s_h=1120&s_w=640&d_h=1120&d_w=640" + keys + version +
                   runtime + "&ad_id=";
        };
        const std::string id = main->adManager->ad_id;
        // The 600_500 slot is expected twice, once with an empty ad_id and once with the
        // identifier. The install request names the system by number, 1 for iOS and 2 for Android,
        // where others use the word.
        std::vector<std::string> expected{
            "/api_v1/ad_ng_list.php?xram=#",
            "/api_v1/get_max.php?app_id=1&xram=#",
            "/tenjin/get_tenjin_stat.php?app_id=1&os=" + os,
            "/firebase/get_firebase_stat.php?app_id=1&os=" + os,
            std::string("/install/nupo_install.php?ram=#&os=") + (ios ? "1" : "2") + "&mode=ini&app_id=1",
            slot("600_500", "&width=600"),
            slot("fotter", "") + id,
            slot("600_500", "&width=600") + id,
            slot("feed", "&icon_width=100&all_width=420&bgcolor=224422&textcolor=000000") + id,
            slot("300_180", "&width=150&bgcolor=000000&textcolor=FFFFFF") + id,
            slot("icon", "&width=100&bgcolor=00FF00&icon_no=1") + id,
            "/app_cm/300x250_disp_ver2.php?app_id=1&d_h=1120&d_w=640" + version + runtime,
            "/prof/index_ver3.php?app_id=1" + version + "&width=620&height=1000" + runtime,
        };
        if (ios) {
            expected.push_back("/APN/regist.php?registration_id=" + token +
                               "&app_id=qv-nupo&client_id=1&apn_div=development");
        }
        std::vector<testing::Matcher<std::string>> addresses;
        for (const auto& pattern : expected) addresses.push_back(IsAddress(pattern));
        // Order is left open, but each address must be matched by one request of its own, and an
        // extra or missing request fails.
        EXPECT_THAT(seen, testing::UnorderedElementsAreArray(addresses));

        std::string logs = *host->files().read(host->files().storageFolder() / LocalLog::kFileName);
        for (const auto& line : host->system().traces) logs += line;
        // Proves that attribution did write to the log, without which the absence of the key would
        // mean little.
        EXPECT_THAT(logs, HasSubstr("attribution: tenjin_init"));
        EXPECT_THAT(logs, Not(HasSubstr(key)));
        // No registration is expected on Android, so the token stays empty there, and an empty
        // string is found in any text.
        if (ios) {
            EXPECT_THAT(logs, Not(HasSubstr(token)));
        }
    }
}

}  // namespace
}  // namespace pellimo

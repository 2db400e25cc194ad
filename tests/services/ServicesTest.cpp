/*
 * Tests the background services against a fake network, fake platform extensions and a clock that
 * the tests move by hand. A test first boots with the device, language or settings it needs, then
 * prepares the replies, and only then launches, since requests begin with the launch. Several
 * tests launch repeatedly without a new boot, so that what one launch stored decides what the next
 * one does. The results are read from the requests sent, the calls the fakes recorded and the log.
 */
#include "platform/AppDescriptor.h"
#include "save/MySqlLite.h"
#include "services/MyFireBase.h"
#include "services/MyShare.h"
#include "support/AdvertFixture.h"

namespace pellimo {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Services = AdvertFixture;

constexpr Milliseconds kDay = 86'400'000;
constexpr auto kAnalyticsCheck = "get_firebase_stat.php";

TEST_F(Services, BackgroundRequestsKeepTheirBeatAndWaitOutASuspension) {
    host->http().hang("");
    launch();
    // Half a second after each moment, the attempts so far of all four requests.
    const auto expectAttempts = [&](int second, int attempts) {
        // Advances to an absolute moment by subtracting the time already passed: for second 24 it
        // runs up to 24,500 ms. The moments must therefore be given in ascending order.
        host->advance(second * 1000 + 500 - host->clock().sinceStart());
        for (const char* page : {"ad_ng_list.php", "get_max.php", "get_tenjin_stat.php", kAnalyticsCheck}) {
            EXPECT_EQ(requestsTo(page), attempts) << page << " at " << second;
        }
    };
    expectAttempts(24, 1);
    // The first attempt has been given up by now, before the second goes out at 25. The third
    // follows 15 seconds later, at 40.
    EXPECT_FALSE(host->http().pending(0));
    expectAttempts(25, 2);
    expectAttempts(39, 2);
    expectAttempts(40, 3);

    host->deactivate();
    // Fifty seconds pass in the background without an attempt. After the return at 90.5 seconds
    // the next one comes at 100, not at once.
    expectAttempts(90, 3);
    // Requests are answered from here on, so the fourth attempt is the last, as the check at 140
    // shows.
    host->http().answer("", "");
    host->activate();
    expectAttempts(99, 3);
    expectAttempts(100, 4);
    expectAttempts(140, 4);
    EXPECT_EQ(requestsTo("_install.php"), 1);
}

TEST_F(Services, AnalyticsSendsOnlyAfterThePermissionAndOnlyInJapanese) {
    struct Case {
        std::string language;
        std::string reply;
        int checks;
        std::vector<std::string> events;
    };
    // Spaces and line ends around the 1 are accepted, but a tab is not. In English the permission
    // is not even asked for. Cases without a list expect no events.
    for (const auto& [language, reply, checks, events] :
         {Case{"ja", " 1\r\n", 1, {"late"}}, Case{"ja", "0", 1}, Case{"ja", "1\t", 1}, Case{"en", "1", 0}}) {
        bootWithFakes({.language = language});
        host->http().answer("http://server.test/firebase/get_firebase_stat.php?app_id=1&os=android", reply);
        // Sent before the reply can have arrived. It must be dropped rather than queued, so only
        // the later event turns up.
        launch().myFireBase->send("early");
        host->advance(16'000);
        main->myFireBase->send("late");
        EXPECT_EQ(requestsTo(kAnalyticsCheck), checks) << language << reply;
        EXPECT_EQ(fakes.analytics->events, events) << language << reply;
    }
}

TEST_F(Services, AttributionCountsTheLaunchesOfTheFirstDayOnIos) {
    bootWithFakes({.device = DeviceKind::Ios, .settings = {{"tenjin_api_key", "KEY"}}});
    host->http().answer("get_tenjin_stat.php?app_id=1&os=ios", "1");
    const Milliseconds installed = host->clock().sinceEpoch();
    // Sets the wall clock relative to the first launch and returns only the calls of this launch,
    // because the exchange empties the list each time.
    const auto callsOfLaunchAt = [&](Milliseconds sinceInstall) {
        host->clock().setWallClock(installed + sinceInstall);
        launch();
        host->runFrames();
        host->deactivate();
        return std::exchange(fakes.extensions->calls, {});
    };
    const auto start = "tenjin_initialize KEY";
    const auto connect = "tenjin_connect";
    EXPECT_THAT(callsOfLaunchAt(0), ElementsAre(start, "tenjin_registerAppForAdNetworkAttribution", connect));
    // A clock set back to before the install still counts as the first day, so this second launch
    // reports value 1.
    EXPECT_THAT(callsOfLaunchAt(-5000), ElementsAre(start, "tenjin_updateConversionValue 1", connect));
    // Exactly one day after the install is still inside the limit; a millisecond more, as below,
    // ends the reports.
    EXPECT_THAT(callsOfLaunchAt(kDay), ElementsAre(start, "tenjin_updateConversionValue 2", connect));
    EXPECT_THAT(callsOfLaunchAt(kDay + 1), ElementsAre(start, connect));
}

TEST_F(Services, AttributionKeepsItsKeyOutOfTheLog) {
    bootWithFakes({.settings = {{"tenjin_api_key", "SECRET"}}});
    host->http().answer("get_tenjin_stat.php", "1");
    launch();
    host->runFrames();
    // Plays a status message from the extension that contains the key itself.
    fakes.extensions->attributionContext->status.emit({"Log", "started with SECRET"});
    host->activate();
    EXPECT_THAT(fakes.extensions->calls, ElementsAre("tenjin_init SECRET", "tenjin_appActivated"));
    // Proves that the message was logged at all; otherwise the next check would also pass on a log
    // that had lost it.
    EXPECT_THAT(host->system().traces, Contains(HasSubstr("started with")));
    EXPECT_THAT(host->system().traces, Each(Not(HasSubstr("SECRET"))));
}

TEST_F(Services, ConsentComesBeforeTheIdentifierWhichIsReadAgainUntilItIsReal) {
    bootWithFakes({.device = DeviceKind::Ios});
    FakeAdvertisingId& service = *fakes.advertisingId;
    // Returns the total since boot, not the increase, so an unchanged number means that the resume
    // asked for nothing.
    const auto requestsAfterResume = [&] {
        host->deactivate();
        host->activate();
        return service.requests;
    };
    service.decision = TrackingAuthorisation::NotDetermined;
    launch();
    EXPECT_EQ(service.dialogs, 1);
    // While the player has not decided, the dialog has been shown but the identifier may not be
    // read.
    EXPECT_EQ(requestsAfterResume(), 0);

    // The assignment inside the call keeps the stored decision and the announced one the same.
    service.authorisationChanged.emit(service.decision = TrackingAuthorisation::Denied);
    identify(std::string(AdvertisingId::kWithheld));
    EXPECT_EQ(requestsAfterResume(), 1);

    // A withheld identifier is not final: once tracking is allowed, the next resume reads it
    // again. After a real one, reading stops.
    service.decision = TrackingAuthorisation::Authorised;
    EXPECT_EQ(requestsAfterResume(), 2);
    identify("REAL");
    EXPECT_EQ(requestsAfterResume(), 2);
    EXPECT_EQ(adverts().ad_id, "REAL");
}

TEST_F(Services, PushRegistersOnceAnInstallWithoutLoggingTheTokenOrBringingAnAdvert) {
    bootWithFakes({.device = DeviceKind::Ios});
    // The reply repeats the token, so the log check below covers what comes back as well as what
    // is sent.
    host->http().answer("regist.php", "registered TOKEN");
    launchToTitle();
    openReviewGate();
    identify("ID");
    host->deactivate();
    host->activate();
    EXPECT_FALSE(adverts()._is_disp_interAdMC());

    // The ampersand has to arrive as %26, or the rest of the token would be read as a separate
    // parameter.
    fakes.notifications->token.emit("TOKEN&1");
    host->runFrames();
    EXPECT_EQ(host->http().requestsTo("regist.php").at(0).url,
              "http://server.test/APN/regist.php?registration_id=TOKEN%261&app_id=qv-nupo&client_id=1"
              "&apn_div=development");
    EXPECT_THAT(host->system().traces, Each(Not(HasSubstr("TOKEN"))));

    launch();
    identify("ID");
    // Still 1 after the second launch, because the install has already registered. The default
    // device, tested next, never subscribes.
    EXPECT_EQ(fakes.notifications->subscriptions, 1);

    bootWithFakes();
    launch();
    identify("ID");
    EXPECT_EQ(fakes.notifications->subscriptions, 0);
}

TEST(AppDescriptor, ReadsThroughBlanksAndCommentsAndSurvivesGarbage) {
    // The version is the whole number in the last part of the namespace, 33 of 33.1. The
    // commented-out environment must be skipped, and the line break and the wide blank U+3000
    // trimmed.
    const AppDescriptor descriptor(
        "<a xmlns=\"x/y/33.1\"><!--<string>development</string>--><string>\n\u3000production </string>");
    EXPECT_EQ(descriptor.runtimeVersion(), 33);
    EXPECT_EQ(descriptor.pushEnvironment(), "production");

    // The quote and the last tag are never closed and the environment stands inside a comment, so
    // each reader must fall back to its empty result.
    const AppDescriptor garbled("<a xmlns=\"x/2<!-- <string>production</string> --><versionNumber>1");
    EXPECT_EQ(garbled.runtimeVersion(), 0);
    EXPECT_EQ(garbled.pushEnvironment(), std::nullopt);
    EXPECT_EQ(garbled.versionNumber(), "");
}

TEST_F(Services, InstallReportIsRepeatedUntilAnsweredAndThenComesOnceADay) {
    // Launches once and returns the address of the report it caused, or an empty string if the
    // number of reports did not grow.
    const auto reportOfLaunch = [&] {
        const int before = requestsTo("_install.php");
        launch();
        host->runFrames();
        const auto reports = host->http().requestsTo("_install.php");
        return std::ssize(reports) > before ? reports.back().url : "";
    };
    const std::string page = "http://server.test/install/nupo_install.php?ram=#&os=2";
    const auto install = IsAddress(page + "&mode=ini&app_id=1");
    const auto activation = IsAddress(page + "&mode=act&app_id=1&install_date=2024-05-01");

    EXPECT_THAT(reportOfLaunch(), install);
    // Answers begin here. The second launch still repeats the install report, as the first got no
    // reply, and the third has nothing left to send.
    host->http().answer("_install.php", "");
    EXPECT_THAT(reportOfLaunch(), install);
    EXPECT_THAT(reportOfLaunch(), IsEmpty());
    // Both days expect the same address, so install_date must stay the day of the install and not
    // follow the clock.
    for (int day = 0; day < 2; ++day) {
        skipWallClock(kDay);
        EXPECT_THAT(reportOfLaunch(), activation);
        EXPECT_THAT(reportOfLaunch(), IsEmpty());
    }
}

TEST_F(Services, ShareHoldsTheGameUntilTheSheetEndsInAnyWayAndThenResumesWithoutAnAdvert) {
    FakeShareSheet& sheet = *fakes.shareSheet;
    launchToTitle();
    openReviewGate();
    // The resumed state: no pause, no cover, no advert, and no leftover mark that would suppress a
    // later one.
    const auto expectPlainResume = [&] {
        EXPECT_FALSE(main->chudanFlg || main->sceneController->covered());
        EXPECT_FALSE(adverts()._is_disp_interAdMC() || adverts().fukki_no_ad);
    };
    for (const auto outcome : {ShareResult::Outcome::Cancelled, ShareResult::Outcome::Failed}) {
        main->myShare->shareStrImage("look");
        skipWallClock(kDay);
        // Coming back to the foreground does not end the pause while the sheet is still open.
        host->activate();
        EXPECT_TRUE(main->chudanFlg);
        sheet.result.emit({outcome});
        // A failure releases the game at once, whereas a cancel holds it until the sheet reports
        // that it has closed. The close that follows a failure must change nothing.
        EXPECT_EQ(main->chudanFlg, outcome != ShareResult::Outcome::Failed);
        sheet.closed.emit();
        expectPlainResume();
    }
    EXPECT_EQ(sheet.shared.size(), 2u);

    // This sheet sends neither a result nor a close, so the call itself has to release the game.
    sheet.broken = true;
    main->myShare->shareStrImage("look");
    expectPlainResume();
}

}  // namespace
}  // namespace pellimo

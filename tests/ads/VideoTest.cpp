/*
 * Checks how the game plays rewarded videos and interstitials through the kits of both devices. A
 * test asks for a video, sends the kit's reports by hand and compares the results handed to the
 * callback with the calls the kit received. The game is held while a video plays, a request ends
 * with one result, and the next video is then loaded. The two devices differ in how reports are
 * worded, in when the kit can load and in who lifts the suspension, so the tests run once for
 * each.
 */
#include "ads/VideoRewardBase.h"
#include "support/AdvertFixture.h"

namespace pellimo {
namespace {

using enum VideoResult;
using testing::ElementsAre;
using testing::IsEmpty;

/// One report, as each device's kit words it. Those that have a name here are the rewarded video's.
struct Report {
    MaxEvent::Type ios;
    int android;
};
// On iOS rewarded video and interstitial share the event types and are told apart by the unit in
// the event. On Android the number does it: 10 is a hidden rewarded video, 4 a hidden
// interstitial.
constexpr Report kLoadFailed{MaxEvent::Type::DID_FAIL_TO_LOAD, 8};
constexpr Report kDisplayed{MaxEvent::Type::DID_DISPLAY, 9};
constexpr Report kHidden{MaxEvent::Type::DID_HIDE, 10};
constexpr Report kClicked{MaxEvent::Type::DID_CLICK, 11};
constexpr Report kDisplayFailed{MaxEvent::Type::DID_FAIL_TO_DISPLAY, 12};
constexpr Report kCompleted{MaxEvent::Type::DID_COMPLETE_REWARDED_VIDEO, 13};
constexpr Report kRewarded{MaxEvent::Type::DID_REWARD_USER, 14};

class Video : public AdvertFixture, public testing::WithParamInterface<DeviceKind> {
protected:
    // The parameter is set before the fixture is constructed, so it can already choose the device
    // here.
    Video() : AdvertFixture({.device = GetParam()}) {}

    static bool onIos() { return GetParam() == DeviceKind::Ios; }
    static std::string showCall() { return onIos() ? "showRewardedAd" : "showRewardVideo"; }
    // The fake notes the unit id with Android's calls, but not with these two of iOS.
    static std::string loadCall() { return onIos() ? "loadRewardedAd" : "loadRewardVideo re-and"; }

    // Each call of the callback adds an entry, so a result that is given twice shows up as a
    // second one.
    void play() {
        main->videoRewards->playAd([this](VideoResult result) { results.push_back(result); });
    }
    // The unit matters on iOS alone; on Android the number already says which kind of video is
    // meant.
    void send(Report report, const std::string& iosUnit = "re-ios") {
        if (onIos()) return kit.max->event.emit({report.ios, iosUnit});
        kit.videoContext->status.emit({"", R"({"what": )" + std::to_string(report.android) + "}"});
    }

    // The base class is constructed before the members, so the fakes exist when this is bound.
    FakeExtensions& kit = *fakes.extensions;
    std::vector<VideoResult> results;
};

// The reports before the end decide the result, and hiding delivers it. A click earns as much as a
// reward, while a video watched to the end without a reward counts as cancelled. A failed display
// ends the request by itself, with no hiding to follow.
TEST_P(Video, EndsOnceWithTheResultThatItsReportsEarnAndLoadsTheNext) {
    const std::vector<std::pair<std::vector<Report>, VideoResult>> cases{
        {{kDisplayed, kCompleted, kRewarded, kHidden}, VIDEO_FINISHED},
        {{kDisplayed, kHidden}, VIDEO_CANCELED},
        {{kDisplayed, kClicked, kHidden}, VIDEO_FINISHED},
        {{kDisplayed, kCompleted, kHidden}, VIDEO_CANCELED},
        {{kDisplayFailed}, VIDEO_FAILED},
    };
    launchWithVideos();
    openReviewGate();
    for (const auto& [reports, expected] : cases) {
        results.clear();
        kit.calls.clear();
        ASSERT_TRUE(main->videoRewards->isAdAvailable());
        play();
        // Only on iOS does playing a video suspend the game by itself.
        EXPECT_EQ(main->chudanFlg, onIos());
        host->deactivate();
        // An hour is far beyond the 900 seconds that lead back to the title, so time spent in a
        // video must not be taken for an absence.
        skipWallClock(3'600'000);
        for (const Report& report : reports) {
            // Asked before each report, so that no report but the last can have ended the video.
            EXPECT_TRUE(main->videoRewards->isPlayingVideo());
            send(report);
        }
        // On iOS the host is not activated, so the game has to go on by the end report alone.
        if (!onIos()) host->activate();

        EXPECT_THAT(results, ElementsAre(expected));
        EXPECT_THAT(kit.calls, ElementsAre(showCall(), loadCall()));
        EXPECT_FALSE(main->chudanFlg);
        EXPECT_FALSE(main->sceneController->covered()) << "the hour counted as a long absence";
        EXPECT_FALSE(adverts()._is_disp_interAdMC());
    }
}

TEST_P(Video, AnInterstitialIsFinishedHoweverItIsClosedAndHasItsOwnReloads) {
    using enum MaxEvent::Type;
    const auto sendForInterstitial = [&](Report report) { send(report, "in-ios"); };
    const std::string reload = onIos() ? "loadInterstitialAd" : "loadInterstitial in-and";
    launchWithVideos();
    // There is nothing to earn here: hiding gives VIDEO_FINISHED without any reward report, and
    // only a failed display gives VIDEO_FAILED.
    for (const Report end : {Report{DID_HIDE, 4}, Report{DID_FAIL_TO_DISPLAY, 6}}) {
        main->videoRewards->playAd_Inter([this](VideoResult result) { results.push_back(result); });
        // Cleared after the start, so that only the reloads are left to compare.
        kit.calls.clear();
        sendForInterstitial({DID_CLICK, 5});
        EXPECT_TRUE(main->videoRewards->isPlayingVideo());
        sendForInterstitial(end);
        // Sent after the end, which has already asked for one load; the failed load asks for the
        // second.
        sendForInterstitial({DID_FAIL_TO_LOAD, 2});
        EXPECT_THAT(kit.calls, ElementsAre(reload, reload));
        EXPECT_FALSE(main->chudanFlg);
    }
    EXPECT_THAT(results, ElementsAre(VIDEO_FINISHED, VIDEO_FAILED));
}

TEST_P(Video, FailsAtOnceWithoutStockAndKeepsAskingForSome) {
    launchWithVideos();
    kit.videosInStock = false;
    kit.calls.clear();
    EXPECT_FALSE(main->videoRewards->isAdAvailable());
    send(kLoadFailed);
    // Finding no stock and the failed load between them ask twice.
    EXPECT_THAT(kit.calls, ElementsAre(loadCall(), loadCall()));

    play();
    EXPECT_THAT(results, ElementsAre(VIDEO_FAILED));
    EXPECT_FALSE(main->chudanFlg);
    // No video opened, so the next resume must not be spared its advert.
    EXPECT_FALSE(adverts().fukki_no_ad);
}

TEST_P(Video, ASecondRequestFailsAndLeavesThePlayingVideoAlone) {
    launchWithVideos();
    play();
    // The reward comes before the second request and has to survive it: the first video still ends
    // as finished.
    send(kRewarded);
    std::vector<VideoResult> second;
    main->videoRewards->playAd_Inter([&](VideoResult result) { second.push_back(result); });
    EXPECT_THAT(results, IsEmpty());
    EXPECT_TRUE(main->videoRewards->isPlayingVideo());
    EXPECT_EQ(main->chudanFlg, onIos());

    send(kHidden);
    EXPECT_THAT(results, ElementsAre(VIDEO_FINISHED));
    EXPECT_THAT(second, ElementsAre(VIDEO_FAILED));
}

TEST_P(Video, AnIdentifierThatComesDuringAVideoLosesNothing) {
    launchWithVideos();
    play();
    kit.calls.clear();
    identify("OTHER");
    if (onIos()) {
        ASSERT_THAT(kit.calls, IsEmpty()) << "the kit that shows the video was replaced";
        // Coming to the front while the video is still up must not set the game going again.
        host->activate();
        EXPECT_TRUE(main->chudanFlg);
    }
    send(kRewarded);
    send(kHidden);
    EXPECT_THAT(results, ElementsAre(VIDEO_FINISHED));
    EXPECT_FALSE(main->chudanFlg);
    // The kit is set up again with the new identifier by the time the video is over.
    EXPECT_THAT(kit.calls, testing::Contains(onIos() ? "initialize" : "initializeSdk"));
}

// The first video is hidden without a reward, and its callback starts the second, which earns one.
// A single VIDEO_FINISHED shows that the finished request was cleared away before its callback ran
// and did not disturb the new one.
TEST_P(Video, TheCallbackMayPlayTheNextVideo) {
    launchWithVideos();
    main->videoRewards->playAd([this](VideoResult) { play(); });
    send(kHidden);
    send(kRewarded);
    send(kHidden);
    EXPECT_THAT(results, ElementsAre(VIDEO_FINISHED));
}

TEST_P(Video, ReportsThatAreGarbledOrForeignEndNothing) {
    launchWithVideos();
    play();
    if (onIos()) {
        kit.max->event.emit({MaxEvent::Type::DID_HIDE, "another unit"});
    } else {
        // In turn: nothing, a bare number, JSON that breaks off, an object without the key, a
        // value of the wrong type, and a number with no known meaning.
        for (const char* level : {"", "10", "{\"what\":", "{}", R"({"what": [10]})", R"({"what": 20})"}) {
            kit.videoContext->status.emit({"", level});
        }
    }
    EXPECT_TRUE(main->videoRewards->isPlayingVideo());
}

TEST_P(Video, TheKitStartsWhenBothAnIdentifierAndTheUnitIdsAreThere) {
    // The reply takes 500 milliseconds, so the identifier is there first. An empty one is enough,
    // but nothing is called until the ids arrive.
    host->http().answer("get_max.php", std::string(kUnitIds) + "\r\n", 500);
    launch();
    identify("");
    EXPECT_THAT(kit.calls, IsEmpty());
    host->advance(600);
    if (onIos()) {
        EXPECT_FALSE(main->videoRewards->isAdAvailable());
        // On iOS the units are set up and loaded only after this report; on Android the loads
        // follow the start directly.
        kit.max->event.emit({MaxEvent::Type::DID_INITIALIZE_SDK});
        EXPECT_THAT(kit.calls, ElementsAre("initialize", "initInterstitialAd in-ios", "loadInterstitialAd",
                                           "initRewardedAd re-ios", "loadRewardedAd"));
    } else {
        EXPECT_THAT(kit.calls,
                    ElementsAre("initializeSdk", "loadRewardVideo re-and", "loadInterstitial in-and"));
    }
    EXPECT_TRUE(main->videoRewards->isAdAvailable());
}

// A reply that can be read but holds no ids for this device is final: blank, other keys, the other
// device's ids or empty values. A page of HTML or an escape that breaks off, as in "%4", is asked
// for again; in 16 seconds that makes four requests on iOS and two on Android, the first included.
TEST_P(Video, OnlyAnUnreadableReplyIsAskedForAgain) {
    const int everyPeriod = onIos() ? 4 : 2;
    const std::vector<std::pair<std::string, int>> requestsByReply{
        {" \r\n", 1},
        {"&chd=0", 1},
        {onIos() ? "max_re_and=a&max_in_and=b" : "max_re_ios=a&max_in_ios=b", 1},
        {"max_re_ios=a&max_in_ios=&max_re_and=a&max_in_and=", 1},
        {"<html>busy</html>", everyPeriod},
        {"max_re_ios=%4", everyPeriod},
    };
    for (const auto& [reply, requests] : requestsByReply) {
        // The count runs on from row to row, so each row looks only at what it added.
        const int before = requestsTo("get_max.php");
        host->http().answer("get_max.php", reply);
        launch();
        identify("ID");
        host->advance(16'000);
        EXPECT_EQ(requestsTo("get_max.php") - before, requests) << reply;
        EXPECT_FALSE(main->videoRewards->isAdAvailable()) << reply;
    }
}

INSTANTIATE_TEST_SUITE_P(, Video, testing::Values(DeviceKind::Android, DeviceKind::Ios),
                         [](const auto& info) { return info.param == DeviceKind::Ios ? "Ios" : "Android"; });

}  // namespace
}  // namespace pellimo

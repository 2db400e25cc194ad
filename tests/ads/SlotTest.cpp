/*
 * Checks the web views that hold the banner slots: their addresses, when they load and refresh,
 * which pages are shown, and where a tap in them leads. Most tests work with the footer, which
 * startFooter() starts without delivering its page, so that each test decides how and when the
 * page arrives. A good page does two things at once: it puts the slot on screen and opens the gate
 * that sinsaCheck() reports. Suspension, the saved list of addresses and the ad-free switch then
 * act on the same views.
 */
#include "ads/AD_NG.h"
#include "ads/Ad.h"
#include "ads/InterAdMC.h"
#include "save/MySqlLite.h"
#include "support/AdvertFixture.h"

namespace pellimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The footer, started on the title screen, and no idle interstitial to get in its way.
class Slot : public AdvertFixture {
protected:
    // The idle interstitial is due after about a minute, as is the footer's refresh, so it has to
    // be off before a test lets that much time pass. The page has not arrived yet when the view is
    // returned.
    FakeWebView& startFooter() {
        launchToTitle().ad_fotter->_start();
        adverts().interAdMC->setHouchiOn(false);
        return view("_fotter.php");
    }
};

TEST_F(Slot, EachKindHasItsAddressAndTheIdentifierCannotAddToIt) {
    launch();
    // Characters that have a meaning in an address are escaped, so "a&b=c d#" goes out as
    // a%26b%3Dc%20d%23 and cannot start a parameter of its own.
    identify("a&b=c d#");
    const std::string before = ".php?app_id=1&c_h=1890&c_w=1080&s_h=1120&s_w=640&d_h=1120&d_w=640";
    const std::string after =
        "&v_no=" + main->vNo + "&airVer=1&platform=native&xram=#&ad_id=a%26b%3Dc%20d%23";
    // The keys of each kind stand between the shared parts. Matching the whole list of loads also
    // shows that each view loaded just once.
    for (const auto& [kind, keys] : std::map<std::string, std::string>{
             {"fotter", ""},
             {"600_500", "&width=600"},
             {"feed", "&icon_width=100&all_width=420&bgcolor=224422&textcolor=000000"},
             {"300_180", "&width=150&bgcolor=000000&textcolor=FFFFFF"},
             {"icon", "&width=100&bgcolor=00FF00&icon_no=1"}}) {
        EXPECT_THAT(view("nupo_" + kind).loads, ElementsAre(IsAddress("http://server.test/ad/nupo/nupo_" +
                                                                      kind + before + keys + after)));
    }
}

/// As when the identifier comes while the share sheet or a video on iOS is up.
TEST_F(Slot, AnIdentifierThatComesWhileTheAppIsSuspendedReloadsNothingUntilItResumes) {
    // One second keeps the absence short; the thousand go past the 900 seconds after which a
    // resume leads to the title. The slots have to load on both paths.
    for (const Milliseconds absence : {1'000, 1'000'000}) {
        SCOPED_TRACE(absence);
        bootWithFakes();
        launch();
        host->deactivate();
        identify("late");
        // The identifier is taken over at once; only the loading waits.
        EXPECT_EQ(adverts().ad_id, "late");
        host->advance(30'000);
        EXPECT_EQ(fakes.webViews->find("nupo_icon"), nullptr);

        skipWallClock(absence);
        host->activate();
        EXPECT_THAT(view("nupo_icon").loads, ElementsAre(testing::EndsWith("&ad_id=late")));
    }
}

TEST_F(Slot, OnlyAPageWithAGoodTitleIsShownAndOpensTheGate) {
    FakeWebView& footer = startFooter();
    // An empty title, an error number and an unrelated title are all refused, and each refusal is
    // followed by one new load within ten seconds.
    for (const char* title : {"", "404", "Notes", "ページが見つかりません"}) {
        const auto loads = footer.loads.size();
        footer.arrive(title);
        EXPECT_FALSE(footer.onScreen() || adverts().sinsaCheck()) << title;
        host->advance(10'000);
        EXPECT_EQ(footer.loads.size(), loads + 1) << title;
    }
    footer.arrive();
    EXPECT_TRUE(adverts().sinsaCheck());

    // Trouble with something inside the page does not take it down.
    footer.arrive("");
    footer.error.emit();
    EXPECT_TRUE(footer.onScreen());
}

TEST_F(Slot, RefreshesEveryMinuteOnlyWhileStartedAndInFront) {
    FakeWebView& footer = startFooter();
    footer.arrive();
    // 59 seconds are short of the refresh, and another 1.5 pass the minute.
    host->advance(59'000);
    EXPECT_EQ(footer.loads.size(), 1u);
    host->advance(1'500);
    EXPECT_EQ(footer.loads.size(), 2u);
    EXPECT_TRUE(footer.onScreen()) << "the old page stays until the new one is there";
    footer.arrive();

    // Otherwise the interstitial shown on resuming would cover the footer that is checked below.
    adverts().interAdMC->setChudanFukkiOn(false);
    host->deactivate();
    host->advance(120'000);
    EXPECT_FALSE(footer.onScreen());
    host->activate();
    EXPECT_TRUE(footer.onScreen());

    main->ad_fotter->_stop();
    host->advance(70'000);
    // Still two: neither the 120 seconds in the background nor the 70 after the stop brought a
    // load.
    EXPECT_EQ(footer.loads.size(), 2u);
    // A reload asked for directly is carried out even while the slot is stopped, but its page
    // stays off screen.
    main->ad_fotter->_reload_sec_over();
    footer.arrive();
    EXPECT_EQ(footer.loads.size(), 3u);
    EXPECT_FALSE(footer.onScreen());
}

// Without a list no tap leaves the view. The first entry has spaces around it and a blank line
// follows, and neither may spoil the matching. The list is then replaced by an empty reply before
// the footer's launch, so what is matched there has to come from the earlier run.
TEST_F(Slot, OnlyATapInAFreshPageOpensTheBrowserAndTheListOutlivesTheRun) {
    FakeWebView& withoutList = startFooter();
    withoutList.arrive();
    EXPECT_TRUE(withoutList.follow("http://shop.test/"));

    host->http().answer("ad_ng_list.php", " sync.test \r\n\r\n/beacon\r\n");
    launchToTitle();
    host->http().answer("ad_ng_list.php", "\r\n");
    FakeWebView& footer = startFooter();
    EXPECT_TRUE(footer.follow("http://shop.test/")) << "still loading";
    // One address matches by its host, the other by its path. Having followed either, the view is
    // on a foreign page, and even an unlisted address stays inside until the slot's page arrives
    // again.
    for (const char* listed : {"http://sync.test/id", "http://shop.test/beacon"}) {
        footer.arrive();
        EXPECT_TRUE(footer.follow(listed));
        EXPECT_TRUE(footer.follow("http://shop.test/")) << "no longer the slot's own page";
    }
    footer.arrive();
    // Going to its own address again is a reload and not a tap.
    EXPECT_TRUE(footer.follow(footer.location()));
    EXPECT_THAT(host->system().openedUrls, IsEmpty());

    EXPECT_FALSE(footer.follow("http://shop.test/"));
    EXPECT_THAT(host->system().openedUrls, ElementsAre("http://shop.test/"));
}

TEST_F(Slot, TheAdFreeSwitchReleasesTheViewsEvenInsideTheirOwnEvents) {
    FakeWebView& footer = startFooter();
    main->so->data["noad"] = 1;
    // Written out now, so that the second launch below finds the switch set.
    main->so->flush();
    // The view is released while its own arrival event is being handled; the reference must not be
    // used after this.
    footer.arrive();
    EXPECT_EQ(fakes.webViews->find("_fotter.php"), nullptr);

    launchToTitle().ad_fotter->_start();
    EXPECT_THAT(fakes.webViews->living, IsEmpty());
}

// The footer is 100 units high and ends where the visible area ends. On 1280 x 2800 a unit is 2
// pixels and the area is limited to 1270 units, or 2540 pixels, with 130 above it: 130 + 2540 -
// 200 = 2470. The last row gives 65 + 1270 - 100 = 1235, and one more for the exception.
TEST_F(Slot, TheFooterLiesAlongTheFootOfTheVisibleArea) {
    struct Case {
        DeviceKind device;
        Size screen;
        Rect pixels;
    };
    for (const auto& [device, screen, pixels] : {
             Case{DeviceKind::Android, {1280, 2240}, {0, 2040, 1280, 200}},
             Case{DeviceKind::Android, {1280, 2800}, {0, 2470, 1280, 200}},
             Case{DeviceKind::Android, {1680, 2240}, {0, 2040, 1680, 200}},
             Case{DeviceKind::Ios, {1280, 2240}, {0, 2040, 1280, 200}},
             Case{DeviceKind::Ios, {1280, 2800}, {0, 2470, 1280, 200}},
             Case{DeviceKind::Ios, {1680, 2240}, {0, 2040, 1680, 200}},
             // Long and coarse: a unit lower.
             Case{DeviceKind::Ios, {640, 1400}, {0, 1236, 640, 100}},
         }) {
        bootWithFakes({.device = device, .screen = screen});
        launch().ad_fotter->_start();
        FakeWebView& footer = view("_fotter.php");
        footer.arrive();
        EXPECT_TRUE(footer.onScreen());
        EXPECT_EQ(footer.rect, pixels) << screen.width << " x " << screen.height;
    }
}

}  // namespace
}  // namespace pellimo

/*
 * Checks the adverts that lie over the whole game: the house advert, the wall and the
 * interstitial. Each test starts them through the advert manager on the title screen, feeds page
 * events to the fake web view and looks at what is on screen. The footer serves as the
 * counterpart: it has to vanish while an overlay is up and return once it is closed. Only one
 * overlay may be up at a time, and one that is put away may leave neither view, layer nor timer.
 */
#include "ads/Ad.h"
#include "ads/InterAdMC.h"
#include "support/AdvertFixture.h"

namespace pellimo {
namespace {

using testing::ElementsAre;

// Parts of the page addresses, by which view() finds the web view in question.
constexpr auto kHousePage = "300x250_disp_ver2.php";
constexpr auto kWallPage = "index_ver3.php";

/// The title screen with a footer on show, at one pixel to the unit.
class Overlay : public AdvertFixture {
protected:
    // The host named in this setting is the one whose links the house page may follow by itself.
    Overlay() : AdvertFixture({.screen = {640, 1120}, .settings = {{"id_sync_host", "sync.test"}}}) {
        launchToTitle().ad_fotter->_start();
        // The footer's page has to be there, or its absence under an overlay would prove nothing.
        footer().arrive();
    }

    FakeWebView& footer() { return view("_fotter.php"); }
    /// Of whichever overlay is on top.
    void tapButton(std::string_view path) {
        const auto& overlay = dynamic_cast<Container&>(*main->children().back());
        host->tap(overlay.clip(path).stageBounds().centre());
    }
};

TEST_F(Overlay, TheHouseAdvertShowsItsPageUntilItIsClosed) {
    adverts()._start_jishaZengamen();
    FakeWebView& page = view(kHousePage);
    EXPECT_THAT(page.loads,
                ElementsAre(IsAddress(
                    "http://server.test/app_cm/300x250_disp_ver2.php?app_id=1&d_h=1120&d_w=640&v_no=" +
                    main->vNo + "&airVer=1&platform=native&xram=#")));
    // A title of just "404" is accepted here, while "404 Not Found" sends the advert away.
    page.arrive("404");
    // Longer than the roughly three seconds a page is given to arrive, so a limit still running
    // would show.
    host->advance(5000);
    EXPECT_TRUE(page.onScreen());
    EXPECT_EQ(page.rect, (Rect{80, 431, 480, 400}));
    EXPECT_FALSE(footer().onScreen());

    // False keeps the view where it is and hands the address to the browser; true lets the view go
    // there itself.
    EXPECT_FALSE(page.follow("http://shop.test/"));
    EXPECT_TRUE(page.follow("http://sync.test/id"));
    EXPECT_THAT(host->system().openedUrls, ElementsAre("http://shop.test/"));

    tapButton("ad_waku.close_btn");
    EXPECT_FALSE(page.onScreen() || adverts().isOverlayDisplayed());
    EXPECT_TRUE(footer().onScreen());
}

TEST_F(Overlay, TheHouseAdvertLeavesByItselfWhenItsPageFailsOrIsLate) {
    const std::vector<std::function<void()>> mishaps{
        [&] { view(kHousePage).error.emit(); },
        [&] { view(kHousePage).arrive("404 Not Found"); },
        [&] {
            // At 2.9 seconds the advert still waits; at 3.1 it has given up, and a page that
            // arrives then must not bring it back.
            host->advance(2900);
            EXPECT_TRUE(adverts()._is_disp_jishaZengamen());
            host->advance(200);
            view(kHousePage).arrive();
        },
    };
    // Counted before the first start, to show that each mishap takes its layer off the display
    // list again.
    const auto layers = main->children().size();
    for (const auto& mishap : mishaps) {
        adverts()._start_jishaZengamen();
        mishap();
        EXPECT_FALSE(view(kHousePage).onScreen() || adverts().isOverlayDisplayed());
        EXPECT_TRUE(footer().onScreen());
        EXPECT_EQ(main->children().size(), layers);
    }
}

TEST_F(Overlay, TheWallOutlastsAFailureAndKeepsAGoodPageForItsNextStart) {
    adverts()._start_jishaWall();
    FakeWebView& page = view(kWallPage);
    page.error.emit();
    EXPECT_TRUE(adverts()._is_disp_jishaWall());
    tapButton("close_btn");
    EXPECT_TRUE(footer().onScreen());

    adverts()._start_jishaWall();
    page.arrive();
    tapButton("close_btn");
    EXPECT_FALSE(page.onScreen());
    adverts()._start_jishaWall();
    EXPECT_TRUE(page.onScreen());
    // The first start loaded and failed, the second loaded again, and the third used the page it
    // had: two loads in all.
    EXPECT_EQ(page.loads.size(), 2u);
    const MovieClip& spinner = dynamic_cast<Container&>(*main->children().back()).clip("loading");
    EXPECT_FALSE(spinner.visible());

    // A failure spoils the kept page too, so the next start loads a third time and shows the
    // spinner.
    page.error.emit();
    tapButton("close_btn");
    adverts()._start_jishaWall();
    EXPECT_EQ(page.loads.size(), 3u);
    EXPECT_TRUE(spinner.visible());
}

TEST_F(Overlay, EachPutsTheOthersAwayAndADroppedOneLeavesNothingBehind) {
    // Taken with no overlay started; the number has to be the same once the house advert and the
    // wall have gone.
    const auto views = fakes.webViews->living.size();
    adverts()._start_jishaZengamen();
    adverts()._start_jishaWall();
    EXPECT_EQ(fakes.webViews->find(kHousePage), nullptr);
    // Beyond the house advert's time limit. Its timer must have gone with it, or the footer would
    // resume under the wall.
    host->advance(4000);
    EXPECT_TRUE(main->ad_fotter->chudanFlg) << "the dropped advert's timer resumed the slots";

    ASSERT_TRUE(adverts()._start_interAdMC());
    interstitialView().arrive();
    EXPECT_EQ(fakes.webViews->living.size(), views);
    EXPECT_EQ(interstitialView().rect, (Rect{20, 250, 600, 500}));
    EXPECT_TRUE(interstitialView().onScreen());
    // Starting the footer under an overlay does not show it yet; closing the overlay does.
    main->ad_fotter->_start();
    EXPECT_FALSE(footer().onScreen());

    tapButton("close_btn");
    EXPECT_FALSE(interstitialView().onScreen() || adverts().isOverlayDisplayed());
    EXPECT_TRUE(footer().onScreen());
}

// The view keeps 10 units free on either side, and its top lies 50 below the centred position:
// (1120 - 1000) / 2 + 50 = 110 and (1400 - 1160) / 2 + 50 = 170. The address names a width of 620
// even where the view is 820 wide.
TEST_F(Overlay, TheWallFollowsTheScreenUpToItsGreatestHeight) {
    struct Case {
        Size screen;
        std::string height;
        Rect pixels;
    };
    for (const auto& [screen, height, pixels] : {
             Case{{640, 1120}, "1000", {10, 110, 620, 1000}},
             Case{{640, 1400}, "1160", {10, 170, 620, 1160}},
             Case{{840, 1120}, "1000", {10, 110, 820, 1000}},
         }) {
        bootWithFakes({.screen = screen});
        launch().adManager->_start_jishaWall();
        FakeWebView& page = view(kWallPage);
        page.arrive();
        EXPECT_THAT(page.location(),
                    IsAddress("http://server.test/prof/index_ver3.php?app_id=1&v_no=" + main->vNo +
                              "&width=620&height=" + height + "&airVer=1&platform=native&xram=#"));
        EXPECT_EQ(page.rect, pixels);
    }
}

}  // namespace
}  // namespace pellimo

/*
 * Tests the web view that draws pages inside the game, by its events and by the colours of single
 * pixels on a headless screen. The fixture answers the page's address from a script, loads it,
 * runs frames and records the view's events in order. Many tests feed it markup, style sheets or
 * pictures that would cost too much time or memory, and expect an error and a dropped page. Time
 * is counted in looks at a stopwatch, so the limits do not depend on the machine's speed. The last
 * test walks through the pages of the site itself.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "host/common/Phone.h"
#include "host/headless/HeadlessHost.h"
#include "host/renderer/Image.h"
#include "host/standin/web/HtmlViews.h"
#include "platform/native/WebView.h"

namespace pellimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// kNothing is the black screen where no page is drawn; kWhite is a page that is there but has
// nothing painted at that spot.
constexpr std::uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kWhite = 0xffffffff,
                        kNothing = 0xff000000;
// The needless escape and the empty value must both survive, since location() is compared with
// this very text.
const std::string kPage = "http://ads.test/a/page?x=%41&y=";
// The fixture replaces only the stopwatch, so this default is the limit that its views obey.
const Milliseconds kAllowance = PageLimits{}.layoutTime;

std::string repeat(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

std::string svg(std::string_view body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="50">)" + std::string(body) +
           "</svg>";
}

/// One view of 200 x 100 stage units at (100, 100), on a screen with two pixels to a unit. The views'
/// stopwatch reads a millisecond more at each look, so that the time of a layout or paint is its work.
class WebViewTest : public testing::Test {
protected:
    WebViewTest() {
        host.display().showAll({640, 1120});
        view = host.platform().native.webViews->create({200, 200, 400, 200});
        listeners.push_back(
            view->complete.connect([this] { events.push_back("complete " + view->title()); }));
        listeners.push_back(view->error.connect([this] { events.push_back("error"); }));
        // The event is recorded even if the navigation is then cancelled, so tests can see what
        // was asked.
        listeners.push_back(view->locationChanging.connect([this](Navigation& navigation) {
            events.push_back("to " + navigation.target);
            navigation.cancelled = cancel;
        }));
    }

    // Answers anew at the same address, so a test can load several pages in turn. Without the
    // margin, positions in the page count from the view's corner, and links are blocks so that
    // they can have a height.
    void load(const std::string& body) {
        host.http().answer(kPage,
                           "<title>ページ</title><style>body {margin: 0} a {display: block}</style>" + body);
        view->loadURL(kPage);
        host.runFrames(2);
    }
    // Half scale makes one pixel one stage unit. The screenshot paints the page, so calling this
    // may itself exhaust the time for a paint.
    std::uint32_t colourAt(int x, int y) { return host.screenshot(0.5).pixel(x, y); }

    // Stands before the host, whose views read it through the stopwatch, and so outlives them.
    std::atomic<Milliseconds> looks = 0;
    HeadlessHost host{{.screen = {1280, 2240}, .standIns = true, .equip = [this](Phone& phone) {
                           PageLimits limits;
                           limits.stopwatch = [this] { return looks++; };
                           phone.platform().native.webViews = std::make_shared<HtmlViews>(phone, limits);
                       }}};
    // Declared after the host so that it is destroyed before it.
    std::unique_ptr<WebView> view;
    std::vector<Subscription> listeners;
    std::vector<std::string> events;
    bool cancel = false;
};

TEST_F(WebViewTest, ShowsThePageWithItsFilesWhereItIsPlacedAndLaysItOutForEachSize) {
    // The sheet imports itself, which must not keep the page from completing.
    host.http().answer("ads.test/look.css",
                       "@import url(look.css); html {background: #f00}"
                       "img {position: absolute; right: 0; top: 0}");
    host.http().answer("ads.test/a/dot.svg",
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                       R"(<rect width="20" height="20" fill="#0f0"/></svg>)");
    // The last picture has no answer, and the page completes all the same.
    load("<link rel=stylesheet href=../look.css><img src=dot.svg><img src=missing.png>");
    EXPECT_THAT(events, ElementsAre("complete ページ"));
    EXPECT_EQ(view->location(), kPage);
    EXPECT_EQ(colourAt(100, 199), kRed);
    // The view spans x from 100 to 300, so the 20 wide picture at its right edge covers 280 to
    // 300, and 301 is outside.
    EXPECT_EQ(colourAt(290, 110), kGreen);
    EXPECT_EQ(colourAt(301, 110), kNothing);

    // 600 pixels are 300 units. The right edge moves to 400 and the picture with it, so 290 shows
    // the background again.
    view->setViewPort({200, 200, 600, 200});
    EXPECT_EQ(colourAt(290, 110), kRed);
    EXPECT_EQ(colourAt(390, 110), kGreen);
    view->setVisible(false);
    EXPECT_EQ(colourAt(390, 110), kNothing);
    EXPECT_FALSE(host.systemLayer().targetAt({390, 110}));
}

TEST_F(WebViewTest, ATapOnALinkAsksBeforeItNavigatesAndADragOnlyScrolls) {
    host.http().answer("ads.test/next", "<title>next</title>");
    load(
        "<a href=/first style='height: 100px'></a><a href=../next style='height: 60px; background: "
        "#00f'></a>");
    // The first link fills the view, so the tap asks for it and is refused.
    cancel = true;
    host.tap({150, 150});
    // The page is 160 high in a view of 100, so it can scroll by 60 although the drag covers 80.
    // The blue link then reaches down to 200; had the page moved by 80, it would end at 180 and
    // leave 199 white.
    host.drag({150, 190}, {150, 110});
    EXPECT_EQ(colourAt(150, 199), kBlue) << "the page stops at its end";
    EXPECT_EQ(view->location(), kPage);

    cancel = false;
    // After the scroll, the same spot lies on the second link.
    host.tap({150, 150});
    EXPECT_THAT(events, ElementsAre("complete ページ", "to http://ads.test/first", "to http://ads.test/next",
                                    "complete next"));
    EXPECT_EQ(view->location(), "http://ads.test/next");
}

TEST_F(WebViewTest, LoadsNothingButHttpAndOnlySoMuch) {
    EXPECT_THROW(view->loadURL("file:///etc/passwd"), NativeError);
    load(
        "<link rel=stylesheet href=file:///etc/passwd><script src=/run.js></script>"
        "<a href='javascript:go()' style='height: 100px'><img src=ftp://ads.test/a.png></a>");
    host.tap({150, 150});
    // Only the page itself was asked for. The tap on the script link leaves no event either, as
    // the list at the end shows.
    EXPECT_EQ(host.http().requests().size(), 1u);

    std::string gallery;
    for (int i = 0; i < 200; ++i) gallery += "<img src=/" + std::to_string(i) + ".png>";
    // Pictures beyond the limit are left out and the page still completes, whereas the page of
    // 100,000 characters after it is refused.
    load(gallery);
    EXPECT_LE(host.http().requestsTo(".png").size(), 16u);
    load(std::string(100'000, 'x'));
    EXPECT_THAT(events, ElementsAre("complete ページ", "complete ページ", "error"));
}

/// Each sheet would hold the game for seconds, or for ever, if the layout engine read it.
TEST_F(WebViewTest, RefusesStyleSheetsThatWouldTakeTheLayoutEngineLong) {
    // The sheet with copied declarations has 801 selectors and 300 declarations, which would make
    // 240,300 copies.
    const std::string sheets[] = {
        // Read in a time that grows with the square of the selector's length.
        repeat(".a ", 4000) + "{color: red}",
        repeat("div {color: red}", 1500),
        repeat("p, ", 2500) + "b {color: red}",
        // The declarations are copied for each selector.
        repeat("a,", 800) + "b {" + repeat("color: red;", 300) + "}",
        " /* a comment left open",
        repeat("@media screen {", 6) + "a {color: red}" + repeat("}", 6),
    };
    for (const std::string& sheet : sheets) {
        SCOPED_TRACE(sheet.substr(0, 40));
        host.http().answer("ads.test/hostile.css", sheet);
        // Each sheet comes once within the page and once as a linked file, since both ways must be
        // guarded.
        for (const std::string& page :
             {"<style>" + sheet + "</style>", std::string("<link rel=stylesheet href=/hostile.css>")}) {
            events.clear();
            load("<div class=a><div class=a>x</div></div>" + page);
            EXPECT_THAT(events, ElementsAre("error"));
        }
    }
}

TEST_F(WebViewTest, RefusesPicturesThatWouldTakeTheSvgLibraryLong) {
    const std::string blur = R"(<filter id="f"><feGaussianBlur stdDeviation="3"/></filter>)";
    std::string uses = blur + "<defs><rect id='u0' width='60' height='50' filter='url(#f)'/>";
    // Each group uses the one before it three times, so `u6` draws the filtered rectangle 3 to the
    // power of 6, or 729 times, from a few lines of text.
    for (int i = 1; i <= 6; ++i) {
        const std::string inner = "<use href='#u" + std::to_string(i - 1) + "'/>";
        uses += "<g id='u" + std::to_string(i) + "'>" + repeat(inner, 3) + "</g>";
    }
    uses += "</defs><use href='#u6'/>";
    const std::pair<const char*, std::string> pictures[] = {
        {"filters within filters",
         blur + repeat("<g filter='url(#f)'>", 8) + "<rect width='60' height='50'/>" + repeat("</g>", 8)},
        {"a filtered rectangle used 729 times", uses},
        {"uses in a circle", "<g id='a'><use href='#b'/></g><g id='b'><use href='#a'/></g>"},
        {"a dear filter step",
         R"(<filter id="f"><feMorphology radius="50"/></filter><rect width='60' height='50' filter='url(#f)'/>)"},
        {"filters that a style sheet hides",
         "<style>rect {filter: url(#f)}</style>" + blur + repeat("<rect width='60' height='50'/>", 100)},
    };
    // These are refused at the load, before anything is painted.
    for (const auto& [what, picture] : pictures) {
        events.clear();
        host.http().answer("ads.test/a/p.svg", svg(picture));
        load("<img src=p.svg width=600 height=500>");
        EXPECT_THAT(events, ElementsAre("error")) << what;
    }

    // One filter is drawn, but not at a size where it would take long.
    events.clear();
    host.http().answer("ads.test/a/p.svg",
                       svg(blur + "<rect width='60' height='50' fill='#00f' filter='url(#f)'/>"));
    load("<img src=p.svg width=200 height=100>");
    EXPECT_EQ(colourAt(150, 150), kBlue);
    // The page completes, as the cost shows only when the picture is painted at this size. The
    // first screenshot meets the limit, and the next frame drops the page and reports the error.
    load("<img src=p.svg width=3000 height=1500>");
    EXPECT_EQ(colourAt(150, 150), kWhite) << "the paint was broken off";
    host.runFrames();
    EXPECT_EQ(colourAt(150, 150), kNothing);
    EXPECT_THAT(events, ElementsAre("complete ページ", "complete ページ", "error"));
}

TEST_F(WebViewTest, RefusesPicturesThatWouldFillTheMemory) {
    // Each compresses to a few kilobytes, and unpacks to 16 MiB.
    const std::unique_ptr<cairo_surface_t, DestroyWith<cairo_surface_destroy>> pixels(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2048, 2048));
    std::string png;
    cairo_surface_write_to_png_stream(
        pixels.get(),
        [](void* target, const unsigned char* bytes, unsigned count) {
            // Cairo hands over the file in pieces and stops writing at any other status.
            static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    host.http().answer("ads.test/a/1.png", png);
    host.http().answer("ads.test/a/2.png", png);
    // One picture of 2048 x 2048 pixels at 4 bytes each is within the limit, and two together are
    // not. The width of 10 does not help, because the unpacked size counts and not the size shown.
    load("<img src=1.png width=10>");
    load("<img src=1.png width=10><img src=2.png width=10>");
    EXPECT_THAT(events, ElementsAre("complete ページ", "error"));
}

TEST_F(WebViewTest, ALayoutOrPaintThatRunsOutOfTimeIsBrokenOffAndDropsThePage) {
    // Each table in a line is laid out again for each table around it.
    load("<style>div {display: inline-table}</style>" + repeat("<div>", 14) + "x");
    EXPECT_THAT(events, ElementsAre("error"));
    // The counter starts at 0 with the fixture, so it holds all the time spent so far. The margin
    // allows for looks around the one that finds the time used up.
    EXPECT_LE(looks, kAllowance + 2);

    // The stopwatch is read after each picture, and these lie on top of one another.
    host.http().answer("ads.test/a/dot.svg", svg("<rect width='60' height='50' fill='#00f'/>"));
    // The layout of 600 pictures is within its time, so the page completes and keeps its title
    // until a paint fails.
    load("<style>img {position: absolute; left: 0; top: 0}</style>" + repeat("<img src=dot.svg>", 600));
    EXPECT_EQ(view->title(), "ページ");
    // Kept so that only the looks of the paint are measured.
    const Milliseconds laidOut = looks;
    EXPECT_EQ(colourAt(150, 150), kWhite) << "the paint was broken off";
    EXPECT_LE(looks - laidOut, kAllowance + 2);
    // The page is dropped in the frame after the broken paint, not during it.
    host.runFrames();
    EXPECT_EQ(colourAt(150, 150), kNothing);
    EXPECT_EQ(view->title(), "");
    EXPECT_THAT(events, ElementsAre("error", "complete ページ", "error"));

    // Laid out anew for a wider view.
    events.clear();
    // At 200 units the media rule does not apply and the page is cheap. The wider view has 300
    // units, which turns the same blocks into nested tables, so the new layout fails.
    load("<style>@media (min-width: 300px) {div {display: inline-table}}</style>" + repeat("<div>", 14) +
         "x");
    view->setViewPort({200, 200, 600, 200});
    EXPECT_EQ(colourAt(150, 150), kNothing);
    EXPECT_THAT(events, ElementsAre("complete ページ", "error"));
}

/// Leaves the process this much more address space than it has, as a phone has little.
class AddressSpaceLeft {
public:
    explicit AddressSpaceLeft(std::size_t bytes) {
        // Kept in full for the destructor. Only the soft limit is lowered below, as an ordinary
        // process could not raise the hard one again.
        getrlimit(RLIMIT_AS, &before_);
#ifndef __SANITIZE_ADDRESS__
        // The first number in statm is the process's whole address space in pages.
        // AddressSanitizer reserves a huge range of addresses for itself, so under it the limit is
        // left alone.
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limit = before_;
        limit.rlim_cur = std::min<rlim_t>(before_.rlim_cur, pages * sysconf(_SC_PAGESIZE) + bytes);
        setrlimit(RLIMIT_AS, &limit);
#endif
    }
    ~AddressSpaceLeft() {
        setrlimit(RLIMIT_AS, &before_);
    }

private:
    rlimit before_{};
};

/// The layout engine would allocate each table's grid whole, spans included, and walk it at each layout.
TEST_F(WebViewTest, SpansAreClampedAndTablesOfTooManyCellsDropThePage) {
    // Small texts that ask for huge grids: 450 cells of 65,534 columns would make over 29 million
    // columns. In the case of the cells pushed aside, each row's cell also fills the rows below,
    // so every new row starts one column further right and 400 rows need 400 columns.
    const std::pair<const char*, std::string> pages[] = {
        {"columns",
         "<table><tr>" + repeat("<td colspan=\"65534\">x</td>", 450) + "</tr><tr><td>y</td></tr></table>"},
        {"rows and columns",
         "<table><tr>" + repeat("<td rowspan=65534 colspan=1000>x", 300) + "<tr><td>y</table>"},
        {"cells made by a style",
         "<style>b {display: table-cell}</style>" + repeat("<b colspan=65534>x</b>", 450)},
        {"list items made cells",
         "<style>li {display: table-cell}</style><ul>" + repeat("<li colspan=65534>x", 450)},
        {"cells pushed aside by the cells above", "<table>" + repeat("<tr><td rowspan=65534>x", 400)},
        {"tables that are too large together", repeat("<table><tr><td colspan=999>x</table>", 12)},
    };
    for (const auto& [what, page] : pages) {
        events.clear();
        // Leaves 512 MiB beyond what is in use, so a grid allocated whole would fail here instead
        // of eating the machine's memory. The limit is lifted after each page.
        const AddressSpaceLeft phone(std::size_t{512} << 20);
        load(page);
        EXPECT_THAT(events, ElementsAre("error")) << what;
    }

    // Clamped, these are shown: a row of one cell over all columns, then a cell down all rows.
    events.clear();
    // Rows are 30 high: the first is blue across the table, and the second sets a first column of
    // 50. A rowspan of 0 means all rows that remain, so the blue cell of the third row goes on
    // through the fourth, where 199 lies.
    load(
        "<style>table {border-spacing: 0} td {padding: 0; height: 30px} .b {background: #00f}</style>"
        "<table style='width: 200px'><tr><td class=b colspan=65534><tr><td style='width: 50px'><td>"
        "<tr><td class=b rowspan=0><td><tr><td><tr><td></table>");
    EXPECT_THAT(events, ElementsAre("complete ページ"));
    EXPECT_EQ(colourAt(190, 110), kBlue);
    EXPECT_EQ(colourAt(190, 140), kWhite);
    EXPECT_EQ(colourAt(110, 170), kBlue);
    EXPECT_EQ(colourAt(110, 199), kBlue);
    EXPECT_EQ(colourAt(190, 170), kWhite);
}

TEST_F(WebViewTest, AViewMayBeStoppedOrDestroyedAtAnyMoment) {
    host.http().answer(kPage, "<title>page</title><a href=/out style='display: block; height: 90px'></a>");
    view->loadURL(kPage);
    // Stopped before any frame has run, the load must bring neither a completion nor an error.
    view->stop();
    host.runFrames();
    EXPECT_THAT(events, IsEmpty());

    view->loadURL(kPage);
    host.runFrames();
    // Destroys the view from within its own event, so the view must not touch itself once the
    // listener returns. This subscription and those of the fixture outlive the view they belong
    // to.
    const Subscription killer = view->locationChanging.connect([&](Navigation&) { view.reset(); });
    host.tap({150, 150});
    EXPECT_THAT(host.http().requestsTo("/out"), IsEmpty());
    EXPECT_EQ(colourAt(150, 150), kNothing);
}

/// A mistake in assets/site shows as a status, a gap left in a page, or a picture that does not come.
TEST(StandInSite, HasEveryPageThatTheGameLinksToWithAllItsPictures) {
    HeadlessHost host({.standIns = true});
    std::vector<std::string> paths{"/app_p/privacy.html",
                                   "/api_v1/review.php?app_id=1",
                                   "/qv-friend?1-banner",
                                   "/api_v1/toiawase.php?a=b",
                                   "/qv-nupo",
                                   "/prof/index_ver3.php"};
    // Each promoted game has a page of its own, named in the settings, and three sizes of
    // advertisement.
    for (int game = 1; game <= 7; ++game) {
        const std::string number = std::to_string(game);
        paths.push_back("/qv-" + host.platform().settings.text("promoted_game_" + number));
        for (const std::string kind : {"fotter", "600_500", "icon"})
            paths.push_back("/ad/nupo/nupo_" + kind + ".php?xram=" + number);
    }
    const auto view = host.platform().native.webViews->create({0, 0, 600, 500});
    for (const auto& path : paths) {
        view->loadURL("http://server.test" + path);
        host.runFrames(2);
        EXPECT_EQ(view->location(), "http://server.test" + path);
    }

    // Walks over a copy, because each request sent again joins the host's list and could move its
    // elements. The list also holds the files that the pages asked for, so missing pictures are
    // found too.
    for (const HttpRequest& request : std::vector(host.http().requests())) {
        SCOPED_TRACE(request.url);
        HttpResponse reply;
        const Subscription again = host.http().send(request, [&](const auto& came) { reply = came; });
        host.runFrames();
        EXPECT_TRUE(reply.ok());
        // A double brace in a reply is a gap in a template that was not filled.
        EXPECT_THAT(reply.body, testing::Not(testing::HasSubstr("{{")));
    }
}

}  // namespace
}  // namespace pellimo

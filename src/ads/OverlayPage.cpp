/*
 * Loads a web page into a native view, judges it by its title and shows it while startFlg is set.
 * place has to come before a start, since load and show use the view unchecked. The two subclasses
 * share this course and differ in what a stop forgets: one loads again at the next start, the
 * other shows the page it kept.
 */
#include "ads/OverlayPage.h"

#include "ads/NativeWebViewPackage.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "platform/Settings.h"

namespace pellimo {

OverlayPage::OverlayPage(Main& main, ViewType type, std::string url, Listeners listeners)
    : main(main), type_(type), adUrl(std::move(url)), listeners_(std::move(listeners)) {}

// Defined here because the header just forward-declares NativeWebViewPackage, and destroying a
// unique_ptr needs the complete type.
OverlayPage::~OverlayPage() = default;

void OverlayPage::dispose() {
    startFlg = false;
    webView.reset();
}

void OverlayPage::place(Rect rect) {
    rect_ = rect;
    if (!webView) {
        webView = std::make_unique<NativeWebViewPackage>(
            main, NativeWebViewPackage::Listeners{
                      [this] { onComplete(); }, [this] { fail(); },
                      [this](Navigation& navigation) { onLocationChanging(navigation); }});
        webView->setType(type_);
    }
    // Also applies to a page that is already showing: the new rectangle is used at the next show.
    hide();
}

void OverlayPage::load() {
    adUrl_ram = adUrl + "&" + cacheBuster(main);
    compFlg = false;
    // A load that can't start is reported like one that failed later, so the error listener may
    // run before load returns.
    if (!webView->loadURL(adUrl_ram)) fail();
}

void OverlayPage::show() {
    webView->viewPort(rect_);
    listeners_.complete();
}

void OverlayPage::hide() {
    if (webView) webView->viewPort({rect_.x, kOutOfSightY, rect_.width, rect_.height});
}

void OverlayPage::onComplete() {
    // Unlike a slot's, these titles may begin with a telltale word; the server's pages count on that.
    if (isErrorTitle(webView->title(), 1)) {
        fail();
        return;
    }
    ngFlg = PageState::Ok;
    compFlg = true;
    // A page that completes after a stop is marked as good but stays hidden.
    if (startFlg) show();
}

void OverlayPage::fail() {
    ngFlg = PageState::Failed;
    hide();
    listeners_.error();
}

void OverlayPage::onLocationChanging(Navigation& navigation) {
    // The advert network matches its identifiers by a navigation that no player asked for.
    const std::string& syncHost = main.platform.settings.text("id_sync_host");
    // The search begins at index 1, so a target that starts with the host itself doesn't match.
    if (!syncHost.empty() && navigation.target.find(syncHost, 1) != std::string::npos) return;
    // Until compFlg is set, navigations belong to the load itself and pass. Afterwards, one that
    // leaves the page is cancelled here and opened in the browser, so the page stays in place.
    if (!compFlg || !leavesFreshPage(webView->location(), navigation.target, adUrl, adUrl_ram)) return;
    navigation.cancelled = true;
    MyUtil::webOpen(main, navigation.target);
}

void AdZengamen::_set(double x, double y) {
    constexpr Size kPage{480, 400};
    place({x, y, kPage.width, kPage.height});
}

void AdZengamen::_start() {
    startFlg = true;
    load();
}

void AdZengamen::_stop() {
    // Forgets the page's state, matching _start, which loads without looking at it.
    ngFlg = PageState::NeverLoaded;
    compFlg = false;
    startFlg = false;
    hide();
}

void AdAppJisha::_start() {
    startFlg = true;
    // A kept page is shown again without a load, and show tells the complete listener once more.
    // After a failure, or before the first load, it is loaded.
    if (ngFlg == PageState::Ok) {
        show();
    } else {
        load();
    }
}

void AdAppJisha::_stop() {
    startFlg = false;
    hide();
}

}  // namespace pellimo

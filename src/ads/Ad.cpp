/*
 * Drives one web view through loading, display and periodic reload. A load sets ngFlg to Ok while
 * compFlg is still false, so the page counts as loaded only after onComplete has accepted it.
 * Whether it is then seen depends on the start and pause flags and on the overlays; hiding only
 * moves the view, and the page stays in it. Timer ticks count towards the next reload. When the
 * save asks for no adverts, releaseIfAdFree drops the view and the page state together.
 */
#include "ads/Ad.h"

#include "ads/AD_NG.h"
#include "ads/AdManager.h"
#include "ads/NativeWebViewPackage.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "platform/Timers.h"
#include "save/MySqlLite.h"

namespace pellimo {

namespace {

constexpr int kTickSeconds = 10;
/// A load younger than this is left to finish when another is asked for.
constexpr Milliseconds kLoadGrace = 5000;
/// A slot further than this above or to the left of the stage has not been given a place.
constexpr int kLeastCoordinate = -200;
constexpr double kParked = -1000;

}  // namespace

// The reload period is divided in whole numbers: 60 seconds become 6 ticks, 65 also 6, and
// anything under 10 becomes 0, for which _start runs no ticker.
Ad::Ad(Main& main, AdManager& adManager, std::string url, int reloadSeconds, int pageWidth, int pageHeight,
       ViewType viewType)
    : main(main),
      adManager(adManager),
      adUrl(std::move(url)),
      view_type(viewType),
      url_width(pageWidth),
      url_height(pageHeight),
      reload_sec(reloadSeconds / kTickSeconds) {
    if (!releaseIfAdFree()) createView();
}

// Defined here because the header only declares NativeWebViewPackage, and unique_ptr needs the
// full type to delete it.
Ad::~Ad() = default;

void Ad::_set_position(const DisplayObject& object) {
    const Point origin = MyUtil::getGlobalPoint(object);
    _set_position_old(origin.x, origin.y, object.width(), object.height());
}

void Ad::_set_position_old(double x, double y, double width, double height) {
    adX = int(x);
    adY = int(y);
    adW = int(width);
    adH = int(height);
    if (startFlg && loaded() && !chudanFlg) {
        show();
    } else {
        hide();
    }
}

void Ad::_setOnlyDisplayFotter() {
    // The stage is centred in the display. A display 100 units wider than the stage gives a left
    // edge of -50, and half of any extra height lies below the stage.
    const double left = -(main.displayWidth - Main::stageWidth) / 2.0;
    const double bottom = Main::stageHeight + (main.displayHeight - Main::stageHeight) / 2.0;
    _set_position_old(left, bottom - kFooterHeight, main.displayWidth, kFooterHeight);
}

void Ad::_start(const DisplayObject& placeholder) {
    if (releaseIfAdFree()) return;
    _set_position(placeholder);
    _start();
}

void Ad::_start() {
    if (releaseIfAdFree()) return;
    if (adX < kLeastCoordinate || adY < kLeastCoordinate || adW < 1 || adH < 1) return;
    startFlg = true;
    // A page still loading has ngFlg Ok but is not loaded(), so none of these branches takes it;
    // accept() shows it when it completes.
    if (ngFlg != PageState::Ok) {
        if (!webView) createView();
        _reload();
    } else if (loaded() && blockedByOverlay()) {
        _chudan();
    } else if (loaded()) {
        show();
    }
    if (reload_sec > 0 && !timerFlg) {
        timerFlg = true;
        runTicker();
    }
}

void Ad::_stop() {
    startFlg = false;
    chudanFlg = false;
    timerFlg = false;
    hide();
}

void Ad::_chudan() {
    if (releaseIfAdFree()) return;
    hide();
    // A stopped slot has timerFlg down, so pausing it leaves no mark. _start does not clear
    // chudanFlg, and a leftover one would keep the next page hidden.
    if (timerFlg) chudanFlg = true;
}

void Ad::_onActive() {
    if (releaseIfAdFree()) return;
    chudanFlg = false;
    if (!webView) createView();
    if (startFlg && loaded()) {
        show();
    } else {
        park();
        if (startFlg && ngFlg != PageState::Ok) _reload();
    }
    if (timerFlg) runTicker();
}

void Ad::_reload() {
    if (releaseIfAdFree()) return;
    // The count restarts even if the load is then refused, for want of a view or because another
    // is under way.
    timerCnt = 0;
    if (!webView) return;
    const Milliseconds now = main.platform.clock.sinceStart();
    if (load_chu_flg) {
        // A load begun 3 seconds ago is left alone; one begun 7 seconds ago is stopped and
        // replaced, so a hanging load cannot block the slot for good.
        if (now - load_time < kLoadGrace) return;
        webView->stop();
    }
    ngFlg = PageState::Ok;
    compFlg = false;
    // The exact address is kept because onLocationChanging compares the view's location with it.
    adUrl_ram = adUrl + "&" + cacheBuster(main) + "&ad_id=" + percentEncode(adManager.ad_id);
    load_time = now;
    load_chu_flg = webView->loadURL(adUrl_ram);
    if (!load_chu_flg) fail();
}

void Ad::_reload_sec_over() {
    if (ngFlg != PageState::Ok || timerCnt >= reload_sec) _reload();
}

bool Ad::blockedByOverlay() const {
    return adManager._is_disp_jishaZengamen() || adManager._is_disp_jishaWall() ||
           (adManager._is_disp_interAdMC() && !shurui);
}

bool Ad::releaseIfAdFree() {
    if (main.so->data["noad"].toInt() != 1) return false;
    // The state goes back with the view, so loaded() cannot hold without one, and if the flag is
    // lifted later _start makes a new view and loads again.
    webView.reset();
    ngFlg = PageState::NeverLoaded;
    compFlg = false;
    load_chu_flg = false;
    return true;
}

void Ad::createView() {
    webView = std::make_unique<NativeWebViewPackage>(
        main,
        NativeWebViewPackage::Listeners{[this] { onComplete(); }, [this] { onError(); },
                                        [this](Navigation& navigation) { onLocationChanging(navigation); }});
    webView->setType(view_type);
    park();
}

void Ad::show() {
    if (webView) webView->viewPort({double(adX), double(adY), double(adW), double(adH)});
}

void Ad::hide() {
    if (webView) webView->viewPort({double(adX), kOutOfSightY, double(adW), double(adH)});
}

// Gives the view the page's own size, not the slot's, at a spot off the stage. The view must
// exist: unlike show() and hide(), this does not test for one.
void Ad::park() {
    webView->viewPort({kParked, kParked, double(url_width), double(url_height)});
}

void Ad::fail() {
    ngFlg = PageState::Failed;
    hide();
}

void Ad::runTicker() {
    if (!timer) timer = main.platform.timers.every(kTickSeconds * 1000, [this] { onTick(); });
}

// With reload_sec at 6 a started page is due after about 60 seconds, while a failed one is tried
// again on the next tick, started or not.
void Ad::onTick() {
    if (releaseIfAdFree() || main.chudanFlg) {
        // timerFlg stays up, so _onActive knows to run the ticker again after a suspension.
        timer.reset();
        return;
    }
    ++timerCnt;
    // A stopped slot goes on counting, so that its page is due when a screen next wants it.
    if (ngFlg == PageState::Failed || (startFlg && timerCnt >= reload_sec)) _reload();
}

void Ad::onComplete() {
    if (releaseIfAdFree()) return;
    load_chu_flg = false;
    const std::string title = webView->title();
    // The frames inside an accepted page complete too, without a title.
    if (loaded() && title.empty()) return;
    // onError may have set Failed before the completion arrives; the page is then refused whatever
    // its title.
    if (ngFlg == PageState::Failed || isErrorTitle(title)) {
        fail();
    } else {
        accept();
    }
}

void Ad::accept() {
    adManager.checkOKFlg = true;
    ngFlg = PageState::Ok;
    compFlg = true;
    // A page accepted while stopped or paused stays loaded out of sight, and the next _start or
    // _onActive can show it without a new load.
    if (!startFlg || chudanFlg) {
        hide();
    } else if (blockedByOverlay()) {
        _chudan();
    } else {
        show();
    }
}

void Ad::onError() {
    load_chu_flg = false;
    // An error that arrives after a page was accepted leaves that page on show.
    if (!loaded()) fail();
}

void Ad::onLocationChanging(Navigation& navigation) {
    // compFlg is false during a load, so redirects on the way to the page are not mistaken for
    // taps.
    if (!compFlg || !adManager.adNG->allowsClickOut(navigation.target)) return;
    if (!leavesFreshPage(webView->location(), navigation.target, adUrl, adUrl_ram)) return;
    navigation.cancelled = true;
    MyUtil::webOpen(main, navigation.target);
}

}  // namespace pellimo

/*
 * Builds the addresses of the slot pages, owns the slots, and decides which adverts may be on
 * display together. Starting the house advert or the app wall stops the other overlays and then
 * pauses the slots. Those two overlays are dropped when stopped from here and built again on
 * demand from settings kept in the manager. A reload asked for during a suspension is noted and
 * carried out by the next resume or stop. On iOS a video suspends the app through mainShori, and
 * its end lifts that again.
 */
#include "ads/AdManager.h"

#include "ads/AD_NG.h"
#include "ads/Appjisha.h"
#include "ads/InterAdMC.h"
#include "ads/Zengamen.h"
#include "frame/Main.h"
#include "frame/MainShori.h"
#include "platform/AppDescriptor.h"
#include "platform/System.h"

namespace pellimo {

namespace {

constexpr auto kRectangleKind = "600_500";
constexpr int kInterstitialWidth = 600;

// The leading "&" means that these pairs can only follow a first key; in slotUrl that is app_id.
std::string key(const std::string& name, const std::string& value) {
    return "&" + name + "=" + value;
}

std::string key(const std::string& name, int value) {
    return key(name, std::to_string(value));
}

}  // namespace

// adNG is declared ahead of the member domain, so it is built from the parameter before that is
// moved from. lastCMTime starts at the present time, so the spacing is counted from the launch.
AdManager::AdManager(Main& main, std::string domain, int appID, std::string appPrefix, std::string vNo)
    : adNG(std::make_unique<AD_NG>(main, domain)),
      lastCMTime(main.platform.clock.epochSeconds()),
      main(main),
      domain(std::move(domain)),
      appID(appID),
      appPrefix(std::move(appPrefix)),
      vNo(std::move(vNo)),
      airVer(AppDescriptor(main.platform.files).runtimeVersion()) {}

AdManager::~AdManager() {
    // The display may hold on to a closed overlay for a moment yet, but must not keep its web view.
    if (jishaZengamen) jishaZengamen->dispose();
    if (jishaWall) jishaWall->dispose();
}

void AdManager::useJishaZengamen(double alpha) {
    if (useJishaZengamenFlg) return;
    useJishaZengamenFlg = true;
    // Kept because createZengamen runs again whenever the overlay is started after a stop has
    // dropped it.
    jishaZengamenHaikei_alpha = alpha;
    createZengamen();
}

void AdManager::createZengamen() {
    jishaZengamen = std::make_shared<Zengamen>(main, PageServer{domain, appID, vNo, airVer});
    jishaZengamen->set_alpha(jishaZengamenHaikei_alpha);
}

void AdManager::useJishaWall(Picture backdrop, Picture closeButton, Picture title) {
    if (useJishaWallFlg) return;
    useJishaWallFlg = true;
    // The pictures are only stored here; the wall itself is built by _start_jishaWall, and again
    // after each _stop_jishaWall.
    wallhaikei = std::move(backdrop);
    wallcolse_btn = std::move(closeButton);
    walltitle = std::move(title);
}

void AdManager::useInterAdMC(InterCallback start, InterCallback end) {
    interAdMC =
        std::make_shared<InterAdMC>(main, *this, slotUrl(kRectangleKind, key("width", kInterstitialWidth)));
    main.addChild(interAdMC);
    callInterFunctionStart = std::move(start);
    callInterFunctionEnd = std::move(end);
}

Ad& AdManager::addFotter() {
    Ad& footer = addSlot("fotter", "", main.displayWidth, Ad::kFooterHeight);
    // The footer is placed at once, so it can be started without a placeholder.
    footer._setOnlyDisplayFotter();
    return footer;
}

Ad& AdManager::addRectangle(int width) {
    // The height keeps the 600 by 500 shape: a width of 300 gives 500 * 300 / 600 = 250.
    // Multiplying first matters, as 300 / 600 in whole numbers is 0.
    return addSlot(kRectangleKind, key("width", width), width, 500 * width / 600);
}

Ad& AdManager::addInFeed(int all_width, int icon_width, const std::string& bgcolor,
                         const std::string& textcolor) {
    const std::string keys = key("icon_width", icon_width) + key("all_width", all_width) +
                             key("bgcolor", bgcolor) + key("textcolor", textcolor);
    return addSlot("feed", keys, all_width, icon_width);
}

Ad& AdManager::addNativeWide(int width, const std::string& bgcolor, const std::string& textcolor) {
    const std::string keys = key("width", width) + key("bgcolor", bgcolor) + key("textcolor", textcolor);
    // The default width of 150 gives a height of 180 * 150 / 300 = 90.
    return addSlot("300_180", keys, width, 180 * width / 300);
}

Ad& AdManager::addIcon(int width, const std::string& bgcolor) {
    return addSlot("icon", key("width", width) + key("bgcolor", bgcolor) + key("icon_no", 1), width, width);
}

// With the prefix "p" and the kind "icon" the path is /ad/p/p_icon.php. Ad::_reload appends its
// own keys with "&", so the address must already contain a query.
std::string AdManager::slotUrl(const std::string& kind, const std::string& extraKeys) const {
    const Size screen = main.platform.system.device().screen;
    const std::string sizes = key("c_h", int(screen.height)) + key("c_w", int(screen.width)) +
                              key("s_h", Main::stageHeight) + key("s_w", Main::stageWidth) +
                              key("d_h", main.displayHeight) + key("d_w", main.displayWidth);
    const std::string path = "/ad/" + appPrefix + "/" + appPrefix + "_" + kind + ".php";
    return "http://" + domain + path + "?app_id=" + std::to_string(appID) + sizes + extraKeys +
           key("v_no", vNo) + runtimeKeys(airVer);
}

// The vector holds pointers, so the reference handed out stays valid when later slots make it
// grow.
Ad& AdManager::addSlot(const std::string& kind, const std::string& extraKeys, int width, int height) {
    return *adArr.emplace_back(
        std::make_unique<Ad>(main, *this, slotUrl(kind, extraKeys), Ad::kReloadSeconds, width, height));
}

std::int64_t AdManager::getLastInterSec() const {
    return main.platform.clock.epochSeconds() - lastCMTime;
}

void AdManager::restartSpacing() {
    lastCMTime = main.platform.clock.epochSeconds();
    houchiFPSCntNow = 0;
}

bool AdManager::_is_disp_jishaZengamen() const {
    return jishaZengamen && jishaZengamen->isDisplayed();
}

bool AdManager::_is_disp_jishaWall() const {
    return jishaWall && jishaWall->isDisplayed();
}

bool AdManager::_is_disp_interAdMC() const {
    return interAdMC && interAdMC->dispFlg;
}

bool AdManager::isOverlayDisplayed() const {
    return _is_disp_interAdMC() || _is_disp_jishaWall() || _is_disp_jishaZengamen();
}

void AdManager::_start_jishaZengamen() {
    if (!useJishaZengamenFlg) return;
    if (!jishaZengamen) createZengamen();
    ++zengamenCnt;
    main.addChild(jishaZengamen)._start();
    // The others are stopped before the slots are paused. Closing a displayed wall calls back into
    // the root, and the pause must have the last word on the slots.
    _stop_interAdMC();
    _stop_jishaWall();
    // An advert that could not even begin to load has gone already, and would never resume the slots.
    if (_is_disp_jishaZengamen()) _adChudanAll();
}

void AdManager::_stop_jishaZengamen() {
    if (!jishaZengamen) return;
    // The closing call is made only for an overlay on display; one that has gone already is just
    // released.
    if (jishaZengamen->isDisplayed()) jishaZengamen->call_zengamen_stop();
    // The member is emptied before dispose() runs, so anything that sets off finds no overlay
    // here.
    std::exchange(jishaZengamen, nullptr)->dispose();
}

void AdManager::_start_jishaWall() {
    if (!useJishaWallFlg) return;
    // A wall still held from an earlier start is used again, with whatever page it has kept.
    if (!jishaWall) {
        jishaWall = std::make_shared<Appjisha>(main, PageServer{domain, appID, vNo, airVer}, wallhaikei,
                                               wallcolse_btn, walltitle);
    }
    main.addChild(jishaWall)._start();
    _stop_interAdMC();
    _stop_jishaZengamen();
    _adChudanAll();
}

void AdManager::_stop_jishaWall() {
    if (!jishaWall) return;
    if (jishaWall->isDisplayed()) jishaWall->call_stop();
    std::exchange(jishaWall, nullptr)->dispose();
}

bool AdManager::_start_interAdMC() {
    return interAdMC && interAdMC->startDisp();
}

void AdManager::_stop_interAdMC() {
    if (interAdMC) interAdMC->_stop();
}

void AdManager::_adChudanAll() {
    for (const auto& ad : adArr) ad->_chudan();
}

void AdManager::_adActiveAll() {
    // The slots resume first. One that _onActive has just begun to reload has its state at Ok and
    // its count at 0, so the postponed reload passes it by.
    for (const auto& ad : adArr) ad->_onActive();
    reloadPostponed();
}

void AdManager::_adReloadAll() {
    if (main.chudanFlg) {
        reloadOnResume = true;
        return;
    }
    for (const auto& ad : adArr) ad->_reload_sec_over();
}

void AdManager::_adStopAll() {
    for (const auto& ad : adArr) ad->_stop();
    // After a long absence the resume stops the slots rather than resuming them.
    reloadPostponed();
}

void AdManager::reloadPostponed() {
    // The order of the two tests matters: during a suspension the exchange is not reached, so the
    // note survives. Otherwise it is cleared before the reload, which therefore runs once.
    if (!main.chudanFlg && std::exchange(reloadOnResume, false)) _adReloadAll();
}

void AdManager::warapCallInterFunctionStart(bool video, InterReason reason) {
    // Both values are stored so that wrapCallInterFunctionEnd can report the same pair at the end.
    interFlg = video;
    interKubun = reason;
    if (callInterFunctionStart) callInterFunctionStart(video, reason);
}

void AdManager::wrapCallInterFunctionEnd() {
    if (callInterFunctionEnd) callInterFunctionEnd(interFlg, interKubun);
}

void AdManager::_videoStart() {
    fukki_no_ad = true;
    // iOS lays a video over the app without taking the app out of the front.
    if (main.platform.system.device().isIos()) {
        auto_active_ng = true;
        main.mainShori->chudanSystemFlg = true;
        main.mainShori->_chudan();
    }
    // The interstitial's page is only paused and its overlay kept, whereas the house advert and
    // the wall are released.
    if (interAdMC) interAdMC->ad->_chudan();
    _stop_jishaZengamen();
    _stop_jishaWall();
}

void AdManager::_videoLeft() {
    // Not on iOS, where no activation need follow a click: there the video's end always resumes.
    if (main.platform.system.device().isAndroid()) videoLeftFlg = true;
}

void AdManager::_videoEnd() {
    // On other systems _videoStart has not suspended the app, so there is nothing to undo.
    if (!main.platform.system.device().isIos()) return;
    // Both marks set by _videoStart come down before _active() is called, so the resume does not
    // find them still up.
    auto_active_ng = false;
    main.mainShori->chudanSystemFlg = false;
    if (!std::exchange(videoLeftFlg, false)) main.mainShori->_active();
}

}  // namespace pellimo

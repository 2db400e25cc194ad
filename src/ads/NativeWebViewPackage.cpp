/*
 * Places a native web view over the scaled stage and decides when it has to give way to an overlay
 * or to the storage error panel. Callers pass stage units to viewPort, and toNative converts them
 * with a scale and an origin that differ between Android and iOS. The two systems also hide
 * differently: on Android the view is made invisible, on iOS it is moved away.
 */
#include "ads/NativeWebViewPackage.h"

#include <cmath>

#include "ads/AdManager.h"
#include "frame/Main.h"
#include "frame/MainShori.h"
#include "platform/System.h"
#include "save/StorageErrorPanel.h"

namespace pellimo {

namespace {

constexpr Rect kFirstViewPort{-2000, -2000, 600, 500};

bool isWide(const Main& main) {
    return main.displayWidth != Main::stageWidth;
}

/// Where the design stage's corner lies on Android. Views are placed within the window, which the system
/// bars may make smaller than the screen.
Point androidOrigin(const Main& main, double scale) {
    // The stage is centred along the axis with room to spare. If STAGE_WIDTH is 800 and the scaled
    // stage is 600 wide, the origin is x = 100.
    if (isWide(main)) return {(main.mainShori->STAGE_WIDTH - Main::stageWidth * scale) / 2, 0};
    return {0, (main.mainShori->STAGE_HEIGHT - Main::stageHeight * scale) / 2};
}

/// The same on iOS, where the visible area is centred on the screen.
Point iosOrigin(const Main& main, double scale) {
    constexpr double kLongScreenRatio = 2;
    constexpr double kFineDotsPerInch = 400;
    // Rounds halves upwards: 2.5 becomes 3, and -2.5 becomes -2.
    const auto rounded = [](double value) { return std::floor(value + 0.5); };
    const DeviceInfo& device = main.platform.system.device();
    const double top = (device.screen.height - main.displayHeight * scale) / 2;
    if (isWide(main)) return {rounded((main.displayWidth - Main::stageWidth) / 2.0 * scale), top};

    // Long, coarse screens would otherwise show the view a unit too high.
    const bool nudged = device.screen.height / device.screen.width > kLongScreenRatio &&
                        device.dotsPerInch < kFineDotsPerInch;
    return {0, top + rounded((main.displayHeight - Main::stageHeight) / 2.0 * scale + (nudged ? scale : 0))};
}

}  // namespace

NativeWebViewPackage::NativeWebViewPackage(Main& main, Listeners listeners)
    : main(main),
      isAndroid(main.platform.system.device().isAndroid()),
      webview(main.platform.native.webViews->create(kFirstViewPort)),
      listeners_{webview->complete.connect(std::move(listeners.complete)),
                 webview->error.connect(std::move(listeners.error)),
                 webview->locationChanging.connect(std::move(listeners.locationChanging))},
      storageError_(main.storageErrorPanel->appeared.connect([this] { webview->setVisible(false); })) {
    // The subscription above hears of later appearances, so a panel that is already up has to be
    // checked here. On Android the view stays hidden until viewPort brings it in sight.
    if (isAndroid || main.storageErrorPanel->isShown()) webview->setVisible(false);
}

// A negative y is passed on unscaled, as it just means out of sight. A slot's page also gives way
// while an overlay is displayed; pages of other types don't, or an overlay would hide its own
// page.
void NativeWebViewPackage::viewPort(Rect rect) {
    if (rect.y < 0) {
        setVisibleOnAndroid(false);
        webview->setViewPort(rect);
        return;
    }
    // The manager is tested for null first, so a view can be placed while there is none yet.
    const bool givesWay =
        view_type == ViewType::TYPE_AD && main.adManager && main.adManager->isOverlayDisplayed();
    setVisibleOnAndroid(!givesWay);
    // Invisible is enough on Android, so the view keeps its last rectangle. On iOS the y is
    // replaced instead.
    if (givesWay && isAndroid) return;
    if (givesWay) rect.y = kOutOfSightY;
    webview->setViewPort(toNative(rect));
}

bool NativeWebViewPackage::loadURL(const std::string& url) {
    try {
        webview->loadURL(url);
        return true;
    } catch (const NativeError&) {
        return false;
    }
}

void NativeWebViewPackage::setVisibleOnAndroid(bool visible) {
    // The panel wins over a request to show. On iOS this does nothing, so a view hidden by the
    // panel isn't shown again from here.
    if (isAndroid) webview->setVisible(visible && !main.storageErrorPanel->isShown());
}

Rect NativeWebViewPackage::toNative(const Rect& rect) const {
    const Size screen = main.platform.system.device().screen;
    // A wide display is fitted by height, others by width. With scale 2 and origin x = 100, a
    // rectangle at x = 10 and 480 wide lands at 120 and is 960 wide.
    const double scale = isWide(main) ? screen.height / main.displayHeight : screen.width / main.displayWidth;
    const Point origin = isAndroid ? androidOrigin(main, scale) : iosOrigin(main, scale);
    return {origin.x + rect.x * scale, origin.y + rect.y * scale, rect.width * scale, rect.height * scale};
}

}  // namespace pellimo

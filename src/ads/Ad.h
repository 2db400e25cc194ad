#pragma once

#include <memory>
#include <string>

#include "ads/AdPage.h"
#include "platform/Clock.h"
#include "platform/Geometry.h"
#include "platform/Signal.h"

namespace pellimo {

class AdManager;
class DisplayObject;
class Main;
class NativeWebViewPackage;
struct Navigation;

/// A slot advert: one page of the app server at a rectangle of the stage. While it is started it shows
/// its page as soon as there is a good one, and refreshes it; a failed page is hidden and tried again.
class Ad {
public:
    /// How often every slot's page is refreshed, in seconds.
    static constexpr int kReloadSeconds = 60;
    static constexpr int kFooterHeight = 100;

    /// Loads nothing yet.
    Ad(Main& main, AdManager& adManager, std::string url, int reloadSeconds, int pageWidth, int pageHeight,
       ViewType viewType = ViewType::TYPE_AD);
    ~Ad();

    /// Places the slot at the object's origin, with its width and height.
    void _set_position(const DisplayObject& object);
    /// In stage units, which are cut to whole ones.
    void _set_position_old(double x, double y, double width, double height);
    /// Places the slot along the foot of the visible area.
    void _setOnlyDisplayFotter();

    /// A slot that has no place on the screen does not start.
    void _start();
    void _start(const DisplayObject& placeholder);
    void _stop();
    /// Pause and resume.
    void _chudan();
    void _onActive();
    void _reload();
    /// Reloads a page that failed, was never loaded or is due.
    void _reload_sec_over();

    bool isStarted() const { return startFlg; }

    /// A started slot is paused.
    bool chudanFlg = false;
    /// This is the static interstitial's own page, which that overlay must not hide.
    bool shurui = false;

private:
    bool loaded() const { return ngFlg == PageState::Ok && compFlg; }
    bool blockedByOverlay() const;
    /// True when the player is to see no adverts; the view is then released.
    bool releaseIfAdFree();
    void createView();
    void show();
    void hide();
    void park();
    void accept();
    void fail();
    void runTicker();

    void onTick();
    void onComplete();
    void onError();
    void onLocationChanging(Navigation& navigation);

    Main& main;
    AdManager& adManager;
    /// Without and with the keys of the last load.
    std::string adUrl;
    std::string adUrl_ram;
    ViewType view_type;
    int url_width;
    int url_height;
    /// In ticks.
    int reload_sec;
    std::unique_ptr<NativeWebViewPackage> webView;

    int adX = -1000;
    int adY = -1000;
    int adW = 0;
    int adH = 0;

    bool startFlg = false;
    PageState ngFlg = PageState::NeverLoaded;
    /// The last load ended with an acceptable page.
    bool compFlg = false;
    /// A load is in progress, and since when.
    bool load_chu_flg = false;
    Milliseconds load_time = 0;

    Subscription timer;
    /// From a start to the next stop.
    bool timerFlg = false;
    /// Ticks since the last load was asked for.
    int timerCnt = 0;
};

}  // namespace pellimo

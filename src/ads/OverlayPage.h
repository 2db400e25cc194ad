#pragma once

#include <functional>
#include <memory>

#include "ads/AdPage.h"

namespace pellimo {

class NativeWebViewPackage;
struct Navigation;

/// The page of the house advert or of the app wall: it loads, judges what came by its title, shows it while
/// it is started, tells its overlay, and hands a tap in it to the browser.
class OverlayPage {
public:
    struct Listeners {
        std::function<void()> complete;
        std::function<void()> error;
    };

    OverlayPage(Main& main, ViewType type, std::string url, Listeners listeners);
    ~OverlayPage();

    bool isStarted() const { return startFlg; }
    /// Releases the web view. The page cannot be started again.
    void dispose();

protected:
    /// Says where the page belongs, and makes the view if there is none yet.
    void place(Rect rect);
    void load();
    void show();
    void hide();

    PageState ngFlg = PageState::NeverLoaded;
    /// A page has passed the title test.
    bool compFlg = false;
    bool startFlg = false;

private:
    void onComplete();
    void fail();
    void onLocationChanging(Navigation& navigation);

    Main& main;
    ViewType type_;
    /// Without and with the cache buster of the last load.
    std::string adUrl;
    std::string adUrl_ram;
    Listeners listeners_;
    Rect rect_;
    std::unique_ptr<NativeWebViewPackage> webView;
};

/// The house advert's page, which every start loads anew.
class AdZengamen final : public OverlayPage {
public:
    using OverlayPage::OverlayPage;

    void _set(double x, double y);
    void _start();
    void _stop();
};

/// The app wall's page, which is kept from one start to the next.
class AdAppJisha final : public OverlayPage {
public:
    using OverlayPage::OverlayPage;

    void _set(Rect rect) { place(rect); }
    void _start();
    void _stop();
};

}  // namespace pellimo

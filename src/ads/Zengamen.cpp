/*
 * Runs the advert from its loading sign to one of its endings. _start places the page and starts a
 * timer next to it. A page that loads cancels the timer and brings out the frame, a page that
 * fails goes to _error, and the timer or the close button goes to call_zengamen_stop. The last two
 * take the advert away through leave before they tell the root.
 */
#include "ads/Zengamen.h"

#include "frame/Main.h"
#include "platform/System.h"
#include "platform/Timers.h"

namespace pellimo {

namespace {

constexpr Point kPageOrigin{80, 431};
constexpr Milliseconds kPatience = 3000;

std::string pageUrl(const Main& main, const PageServer& server) {
    const Size area = overlayArea(main.platform.system.device());
    return "http://" + server.domain +
           "/app_cm/300x250_disp_ver2.php?app_id=" + std::to_string(server.appID) +
           "&d_h=" + std::to_string(int(area.height)) + "&d_w=" + std::to_string(int(area.width)) +
           "&v_no=" + server.vNo + runtimeKeys(server.airVer);
}

}  // namespace

Zengamen::Zengamen(Main& main, const PageServer& server, Language language)
    : MovieClip(main.platform.library, "Zengamen"),
      main(main),
      adZengamen(main, ViewType::TYPE_ZENGAMEN, pageUrl(main, server),
                 {[this] { _complete(); }, [this] { _error(); }}) {
    // The enum's values are the frame numbers themselves, so Other stops the art on frame 2.
    ad_waku.gotoAndStop(int(language));
    closeButton_ = ad_waku.clip("close_btn").pointer.connect([this](const PointerEvent& event) {
        if (event.type == PointerEvent::Type::Press) call_zengamen_stop();
    });
}

void Zengamen::_start() {
    adZengamen._set(kPageOrigin.x, kPageOrigin.y);
    ad_waku.setVisible(false);
    loading.setVisible(true);
    loading.play();
    // Set before the page starts, so that even an immediate answer finds the timer there to
    // cancel.
    timer = main.platform.timers.after(kPatience, [this] { call_zengamen_stop(); });
    adZengamen._start();
}

void Zengamen::_complete() {
    // Without this, a page that came in time would still be taken away when the 3000 ms are over.
    timer.reset();
    ad_waku.setVisible(true);
    loading.setVisible(false);
    loading.stop();
    main.call_zengamen_ok();
}

void Zengamen::_error() {
    // A page that fails after the advert was taken away is nobody's concern.
    if (!isDisplayed()) return;
    leave();
    main.call_zengamen_ng();
}

void Zengamen::call_zengamen_stop() {
    leave();
    main.call_zengamen_stop();
}

void Zengamen::dispose() {
    leave();
    adZengamen.dispose();
}

void Zengamen::leave() {
    // This can run inside the timer's own callback, by way of call_zengamen_stop.
    timer.reset();
    adZengamen._stop();
    removeFromParent();
}

}  // namespace pellimo

#pragma once

#include "ads/OverlayPage.h"
#include "platform/display/MovieClip.h"

namespace pellimo {

/// The house full-screen advert: one page of the app server in a frame, over the dimmed title screen. It
/// leaves by itself when the page fails or keeps the player waiting. However it ends, it tells the root.
class Zengamen final : public MovieClip {
public:
    /// The frame's two versions, as frames of its art.
    enum class Language { Japanese = 1, Other = 2 };

    Zengamen(Main& main, const PageServer& server, Language language = Language::Japanese);

    /// Of the backdrop.
    void set_alpha(double alpha) { haikei.setAlpha(alpha); }
    /// The caller has put the overlay on top of the root.
    void _start();
    /// Takes the advert away, as its close button does.
    void call_zengamen_stop();
    bool isDisplayed() const { return adZengamen.isStarted(); }
    /// Leaves the screen for good and releases the web view and the timer, now and not when the display
    /// lets go of the clip.
    void dispose();

private:
    void _complete();
    void _error();
    void leave();

    Main& main;
    MovieClip& ad_waku = clip("ad_waku");
    MovieClip& haikei = clip("haikei");
    MovieClip& loading = clip("loading");
    AdZengamen adZengamen;
    /// Runs while the page has neither come nor failed.
    Subscription timer;
    Subscription closeButton_;
};

}  // namespace pellimo

#pragma once

#include "ads/OverlayPage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"

namespace pellimo {

/// The app wall: the app server's list of our other games, filling the screen under a title and a close
/// button. It stays up, with or without a page, until it is closed, and then tells the root.
class Appjisha final : public MovieClip {
public:
    Appjisha(Main& main, const PageServer& server, BitmapDataPtr backdrop, BitmapDataPtr closeButton,
             BitmapDataPtr title);

    /// The caller has put the overlay on top of the root.
    void _start();
    /// Takes the wall away, as its close button does. The page is kept for the next start.
    void call_stop();
    bool isDisplayed() const { return adZengamen.isStarted(); }
    /// Leaves the screen for good and releases the web view, now and not when the display lets go of the
    /// clip.
    void dispose();

private:
    void _complete() { loading.setVisible(false); }
    /// The wall stays up, empty, until the player closes it.
    void _error() {}
    /// Keeps the title and the button in the corners of the visible area; gives the page's rectangle.
    Rect layOut();

    Main& main;
    MovieClip& close_btn = clip("close_btn");
    MovieClip& moji = clip("moji");
    MovieClip& _in = clip("_in");
    MovieClip& loading = clip("loading");
    AdAppJisha adZengamen;
    Subscription closeButton_;
};

}  // namespace pellimo

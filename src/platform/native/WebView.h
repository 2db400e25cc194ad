#pragma once

#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/Signal.h"
#include "platform/native/NativeError.h"

namespace pellimo {

/// A navigation that a page wants to make. A listener that sets `cancelled` keeps it from happening.
struct Navigation {
    std::string target;
    bool cancelled = false;
};

/// A page above the whole game display. Where it lies it takes the pointer, and the game sees none of
/// it. Destroying a view takes it off the screen, ends its load and leaves the other views as they are.
class WebView {
public:
    virtual ~WebView() = default;

    /// The page has arrived, and `title` and `location` tell of it. Each load that is not stopped or
    /// replaced ends in this or in `error`.
    Signal<> complete;
    /// The page could not be had. A server's error page may come as either; owners also test the title.
    Signal<> error;
    /// The page is about to be left, as by a tap on a link, for an absolute address. `location` is still
    /// the old one; unless cancelled, the target is then loaded in this view. `loadURL` does not raise it.
    Signal<Navigation&> locationChanging;
    /// `location` has a new value.
    Signal<> locationChanged;

    /// In the pixels of `Display::screenSize`, perhaps fractional, empty or off the screen. A view is
    /// often loaded out of sight at another size, so the page is laid out anew for each size. The
    /// server's pages are sized in stage units (a view 600 units wide gets a page of 600 CSS pixels).
    virtual void setViewPort(Rect) {}
    /// A new view is visible. A hidden one loads like any other.
    virtual void setVisible(bool) {}
    /// Replaces a load in progress; the old page stays on show until the new one has arrived. Throws
    /// `NativeError` when no load can be started.
    virtual void loadURL(const std::string&) { throw NativeError("this device has no web views"); }
    /// Ends the load in progress, without an event.
    virtual void stop() {}
    /// Empty when the page has none.
    virtual std::string title() const { return {}; }
    /// The address of the page on show: letter for letter what was loaded, unless the server redirected.
    virtual std::string location() const { return {}; }
};

class WebViews {
public:
    virtual ~WebViews() = default;

    /// Never null. A later view lies above an earlier one.
    virtual std::unique_ptr<WebView> create(Rect /*viewPort*/) { return std::make_unique<WebView>(); }
};

}  // namespace pellimo

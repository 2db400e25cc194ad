#pragma once

#include <array>
#include <memory>

#include "ads/AdPage.h"
#include "platform/native/WebView.h"

namespace pellimo {

/// One native web view, placed in stage units. It knows how each system lays its views over the scaled
/// stage, and keeps a slot's page out of sight while an overlay is up. Destroying it releases the view.
///
/// No page shows once the storage error panel is up: it would hide the message, and the panel would take
/// the taps meant for its close button.
class NativeWebViewPackage {
public:
    struct Listeners {
        std::function<void()> complete;
        std::function<void()> error;
        std::function<void(Navigation&)> locationChanging;
    };

    /// The view starts out of sight.
    NativeWebViewPackage(Main& main, Listeners listeners);

    void setType(ViewType type) { view_type = type; }
    /// A rectangle with a negative y is out of sight.
    void viewPort(Rect rect);
    /// False when no load could be started.
    [[nodiscard]] bool loadURL(const std::string& url);
    void stop() { webview->stop(); }
    std::string title() const { return webview->title(); }
    std::string location() const { return webview->location(); }

private:
    void setVisibleOnAndroid(bool visible);
    Rect toNative(const Rect& rect) const;

    Main& main;
    ViewType view_type = ViewType::TYPE_AD;
    bool isAndroid;
    std::unique_ptr<WebView> webview;
    std::array<Subscription, 3> listeners_;
    Subscription storageError_;
};

}  // namespace pellimo

#pragma once

#include <memory>

namespace pellimo {

class AdvertisingId;
class Analytics;
class Extensions;
class RemoteNotifications;
class ShareSheet;
class WebViews;

/// The device's native services and the kits that are bundled with the app. Each of these classes, as it
/// stands, is what a device without the service offers; a host puts its own subclasses in their place
/// before the game starts. None is ever null, and they outlive the game.
///
/// All of them keep two promises. An event comes between frames, also while the frame rate is 0, and
/// never inside the call that causes it. And a listener may call back into the service, or destroy the
/// object (a web view, a `Max`, a context) whose event it is handling.
struct Native {
    Native();

    std::shared_ptr<WebViews> webViews;
    std::shared_ptr<Extensions> extensions;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<AdvertisingId> advertisingId;
    std::shared_ptr<RemoteNotifications> notifications;
    std::shared_ptr<ShareSheet> shareSheet;
};

}  // namespace pellimo

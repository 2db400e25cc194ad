#pragma once

#include <string>
#include <vector>

#include "platform/Signal.h"

namespace pellimo {

enum class NotificationStyle { Alert, Badge, Sound };

/// The system's remote-notification service.
class RemoteNotifications {
public:
    virtual ~RemoteNotifications() = default;

    /// The device token. It is a secret: neither it nor an address that carries it may reach a log.
    Signal<const std::string&> token;
    /// A notification has arrived while the app runs.
    Signal<> notification;
    /// A short code that tells how a subscription went.
    Signal<const std::string&> status;

    /// Empty where there are no remote notifications.
    virtual std::vector<NotificationStyle> supportedStyles() const { return {}; }
    /// Answered by `token`, or by `status` alone. A phone asks the player first, and sends `deactivate`
    /// and `activate` around that dialog; the game lets the next resume pass without an advert.
    virtual void subscribe(const std::vector<NotificationStyle>&) {}
};

}  // namespace pellimo

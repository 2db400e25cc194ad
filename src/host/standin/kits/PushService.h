#pragma once

#include "host/standin/kits/LocalLog.h"
#include "host/standin/kits/Mailbox.h"
#include "host/standin/kits/SystemSheet.h"
#include "platform/native/RemoteNotifications.h"

namespace pellimo {

/// The remote-notification service of iOS: it asks the player and hands out a made-up token. No
/// notification ever arrives.
class PushService final : public RemoteNotifications {
public:
    explicit PushService(Phone& phone);

    std::vector<NotificationStyle> supportedStyles() const override;
    void subscribe(const std::vector<NotificationStyle>& styles) override;

private:
    void allow();
    void refuse();

    Phone& phone_;
    LocalLog log_;
    Mailbox mailbox_;
    std::optional<SystemSheet> dialog_;
};

}  // namespace pellimo

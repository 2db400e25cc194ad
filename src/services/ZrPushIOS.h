#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Signal.h"

namespace pellimo {

struct Platform;

/// Subscribes the device to remote notifications and sends its token to the push server, once and without
/// a retry. It must be kept until the token has gone.
class ZrPushIOS {
public:
    /// Does nothing, now or later, when the application descriptor names no push environment.
    ZrPushIOS(Platform& platform, std::string app_id, std::string client_id, std::string domain);

    /// At most once a minute.
    void _regist();

private:
    void sendToken(const std::string& token);

    Platform& platform_;
    std::string app_id;
    std::string client_id;
    std::string domain;
    /// "production" or "development".
    std::optional<std::string> apn_div;
    /// Of the last `_regist`, in seconds since the epoch.
    std::int64_t regDate = 0;
    Subscription token_;
    Subscription status_;
    Subscription request_;
};

}  // namespace pellimo

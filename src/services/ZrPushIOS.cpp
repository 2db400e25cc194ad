/*
 * Works in two steps: `_regist` asks for a subscription, and the token that arrives through the
 * notifier's signal is sent on by `sendToken`. Both depend on `apn_div`, read once in the
 * constructor.
 */
#include "services/ZrPushIOS.h"

#include "platform/AppDescriptor.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "platform/native/RemoteNotifications.h"

namespace pellimo {

ZrPushIOS::ZrPushIOS(Platform& platform, std::string app_id, std::string client_id, std::string domain)
    : platform_(platform),
      app_id(std::move(app_id)),
      client_id(std::move(client_id)),
      domain(std::move(domain)),
      apn_div(AppDescriptor(platform.files).pushEnvironment()) {
    if (!apn_div) return;
    RemoteNotifications& notifier = *platform.native.notifications;
    token_ = notifier.token.connect([this](const auto& token) { sendToken(token); });
    status_ = notifier.status.connect([this](const auto& code) { platform_.system.trace("Push: " + code); });
}

void ZrPushIOS::_regist() {
    constexpr int kLeastSecondsApart = 60;
    const std::int64_t now = platform_.clock.epochSeconds();
    // `regDate` begins at 0, so the first call passes. After one at second 1000, a call at 1059
    // returns and one at 1060 goes on.
    if (!apn_div || now - regDate < kLeastSecondsApart) return;
    regDate = now;
    RemoteNotifications& notifier = *platform_.native.notifications;
    if (const auto styles = notifier.supportedStyles(); !styles.empty()) notifier.subscribe(styles);
}

void ZrPushIOS::sendToken(const std::string& token) {
    // `apn_div` has a value here: the token signal, the one way to this method, is connected only
    // after the constructor has found it set.
    const std::string query = encodeForm(
        {{"registration_id", token}, {"app_id", app_id}, {"client_id", client_id}, {"apn_div", *apn_div}});
    // Only the status is logged: the address holds the token, and the reply may repeat it.
    request_ = platform_.http.send(
        {.url = "http://" + domain + "/APN/regist.php?" + query}, [this](const HttpResponse& response) {
            platform_.system.trace("Push: status " + std::to_string(response.status));
        });
}

}  // namespace pellimo

/*
 * Asks for permission in a system sheet, then reports the answer through signals: a token after
 * consent, a status after refusal. Both answers go through the mailbox, so they arrive after the
 * tap has been handled.
 */
#include "host/standin/kits/PushService.h"

#include "host/common/Phone.h"
#include "host/standin/kits/MadeUpId.h"
#include "platform/System.h"

namespace pellimo {
namespace {

constexpr std::size_t kTokenLength = 64;

}  // namespace

PushService::PushService(Phone& phone)
    : phone_(phone), log_(phone.platform()), mailbox_(phone.platform().timers) {}

std::vector<NotificationStyle> PushService::supportedStyles() const {
    if (!phone_.platform().system.device().isIos()) return {};
    return {NotificationStyle::Alert, NotificationStyle::Badge, NotificationStyle::Sound};
}

void PushService::subscribe(const std::vector<NotificationStyle>&) {
    // While the question is on screen, a second request is ignored, and the one answer serves
    // both.
    if (dialog_) return;
    dialog_.emplace(phone_, "PhoneNotifications", SystemSheet::Lifecycle::Interrupted);
    dialog_->onTap("_in.allow", [this] { allow(); });
    dialog_->onTap("_in.refuse", [this] { refuse(); });
}

void PushService::allow() {
    dialog_.reset();
    log_.write("push", "subscribed");
    // Each of the 64 zeros is replaced, which gives 64 hexadecimal digits, new for each consent.
    mailbox_.post([this] { token.emit(madeUpId(std::string(kTokenLength, '0'), phone_.platform().clock)); });
}

void PushService::refuse() {
    dialog_.reset();
    log_.write("push", "refused");
    mailbox_.post([this] { status.emit("refused"); });
}

}  // namespace pellimo

/*
 * Asks the player whether the app may have an advertising identifier, and keeps the answer and the
 * identifier in one store. Both signals go out through the mailbox and read the store on delivery,
 * so they carry the state of that moment. Off iOS no dialog appears, since the state is Authorised
 * from the start.
 */
#include "host/standin/kits/TrackingConsent.h"

#include "host/common/Phone.h"
#include "host/standin/kits/MadeUpId.h"
#include "platform/System.h"

namespace pellimo {
namespace {

constexpr const char* kAnswerKey = "answer";
constexpr const char* kIdentifierKey = "identifier";
constexpr const char* kAllowed = "allowed";
constexpr const char* kRefused = "refused";

}  // namespace

TrackingConsent::TrackingConsent(Phone& phone)
    : phone_(phone), store_(phone.platform().files, "tracking"), mailbox_(phone.platform().timers) {}

TrackingAuthorisation TrackingConsent::authorisation() const {
    using enum TrackingAuthorisation;
    if (!phone_.platform().system.device().isIos()) return Authorised;
    const auto answer = store_.get(kAnswerKey);
    if (answer.empty()) return NotDetermined;
    return answer.front() == kAllowed ? Authorised : Denied;
}

void TrackingConsent::requestAuthorisation() {
    if (authorisation() != TrackingAuthorisation::NotDetermined)
        return mailbox_.post([this] { authorisationChanged.emit(authorisation()); });
    // A second request while the dialog is open adds nothing; the one answer signals for both.
    if (dialog_) return;
    dialog_.emplace(phone_, "PhoneConsent");
    dialog_->onTap("_in.allow", [this] { decide(kAllowed); });
    dialog_->onTap("_in.refuse", [this] { decide(kRefused); });
}

void TrackingConsent::decide(const std::string& answer) {
    dialog_.reset();
    store_.set(kAnswerKey, {answer});
    mailbox_.post([this] { authorisationChanged.emit(authorisation()); });
}

void TrackingConsent::requestIdentifier() {
    mailbox_.post([this] { identifierReceived.emit(identifier()); });
}

// Made on the first authorised request and then stored, so later calls return the same one.
std::string TrackingConsent::identifier() {
    if (authorisation() != TrackingAuthorisation::Authorised) return std::string(kWithheld);
    if (store_.get(kIdentifierKey).empty())
        store_.set(kIdentifierKey, {madeUpId(std::string(kWithheld), phone_.platform().clock)});
    return store_.get(kIdentifierKey).front();
}

}  // namespace pellimo

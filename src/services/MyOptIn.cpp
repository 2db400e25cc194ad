/*
 * Passes the advertising identifier to one callback and registers for push. `getIDFA` connects to
 * the service's signals and then asks for consent or for the identifier; each result comes through
 * `answer`.
 */
#include "services/MyOptIn.h"

#include "frame/Main.h"
#include "platform/System.h"
#include "platform/native/AdvertisingId.h"
#include "save/MySqlLite.h"
#include "services/ZrPushIOS.h"

namespace pellimo {

namespace {

/// The first version of iOS that asks for consent to tracking.
constexpr double kConsentVersion = 14.5;
constexpr auto kPushKey = "pushFlg";

}  // namespace

MyOptIn::MyOptIn(Main& main)
    : AnalyticsBase(main, "OptIn"),
      service_(*main.platform.native.advertisingId),
      isSupportIDFA(service_.isSupported()) {}

MyOptIn::~MyOptIn() = default;

void MyOptIn::getIDFA(IdentifierCallback completionCallback) {
    IDFACompletionCallback = std::move(completionCallback);
    if (!isSupportIDFA) {
        answer("");
        return;
    }
    // Connected before anything is requested, so that an answer given inside the request is not
    // missed.
    received_ = service_.identifierReceived.connect([this](const std::string& id) { answer(id); });
    failed_ = service_.identifierFailed.connect([this] { answer(""); });
    if (main.platform.system.device().isIos() && getOSVersion() >= kConsentVersion) {
        decided_ = service_.authorisationChanged.connect([this](auto) { service_.requestIdentifier(); });
        // With the decision still open, the identifier is requested from `authorisationChanged`,
        // whichever way the player decides. An unreadable version is -1 and goes straight to the
        // request below.
        if (service_.authorisation() == TrackingAuthorisation::NotDetermined) {
            service_.requestAuthorisation();
            return;
        }
    }
    service_.requestIdentifier();
}

void MyOptIn::onActivate() {
    if (isSupportIDFA && !hasValidIDFA() && service_.authorisation() == TrackingAuthorisation::Authorised) {
        service_.requestIdentifier();
    }
}

void MyOptIn::pushDisplay() {
    // A missing key gives no value, which is not equal to 1, so a new install goes on.
    if (main.platform.system.device().isAndroid() || getFromDB(kPushKey) == 1) return;
    push_ =
        std::make_unique<ZrPushIOS>(main.platform, main.push_app_id, main.push_client_id, main.push_domain);
    push_->_regist();
    setForDB(kPushKey, 1);
    main.so->flush();
    ++pushCnt;
}

bool MyOptIn::hasValidIDFA() const {
    return _idfa && !_idfa->empty() && *_idfa != AdvertisingId::kWithheld;
}

void MyOptIn::answer(const std::string& identifier) {
    // Stored first, so the callback can already read it through `idfa()`.
    _idfa = identifier;
    if (IDFACompletionCallback) IDFACompletionCallback(identifier);
}

}  // namespace pellimo

#include "host/standin/StandInKits.h"

#include "host/common/Phone.h"
#include "host/standin/kits/LoggedAnalytics.h"
#include "host/standin/kits/PushService.h"
#include "host/standin/kits/SavingShareSheet.h"
#include "host/standin/kits/StandInExtensions.h"
#include "host/standin/kits/TrackingConsent.h"
#include "host/standin/web/HtmlViews.h"

namespace pellimo {

void installStandInKits(Phone& phone) {
    // A reference, so that the assignments reach the phone's own platform; each replaces what its
    // slot held before.
    Native& native = phone.platform().native;
    native.webViews = std::make_shared<HtmlViews>(phone);
    native.extensions = std::make_shared<StandInExtensions>(phone);
    native.analytics = std::make_shared<LoggedAnalytics>(phone.platform());
    native.advertisingId = std::make_shared<TrackingConsent>(phone);
    native.notifications = std::make_shared<PushService>(phone);
    native.shareSheet = std::make_shared<SavingShareSheet>(phone);
}

}  // namespace pellimo

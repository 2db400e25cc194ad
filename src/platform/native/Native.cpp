/*
 * Fills each service pointer with a plain base object, which a host may then replace. The includes
 * are needed because make_shared must see complete types, and the header only declares them.
 */
#include "platform/native/Native.h"

#include "platform/native/AdvertisingId.h"
#include "platform/native/Analytics.h"
#include "platform/native/Extensions.h"
#include "platform/native/RemoteNotifications.h"
#include "platform/native/ShareSheet.h"
#include "platform/native/WebView.h"

namespace pellimo {

Native::Native()
    : webViews(std::make_shared<WebViews>()),
      extensions(std::make_shared<Extensions>()),
      analytics(std::make_shared<Analytics>()),
      advertisingId(std::make_shared<AdvertisingId>()),
      notifications(std::make_shared<RemoteNotifications>()),
      shareSheet(std::make_shared<ShareSheet>()) {}

}  // namespace pellimo

/*
 * Puts the analytics kit behind the permission gate: the constructor starts the check, a
 * permitting reply brings `setUp`, and from then on `send` passes events to the kit.
 */
#include "services/MyFireBase.h"

#include "frame/Main.h"
#include "platform/native/Analytics.h"
#include "platform/native/NativeError.h"

namespace pellimo {

namespace {

constexpr std::string_view FIREBASE_URL = "/firebase/get_firebase_stat.php";

}  // namespace

MyFireBase::MyFireBase(Main& main) : AnalyticsBase(main, "FireBase") {
    isSupport = main.platform.native.analytics->isSupported();
    if (isSupport && analyticsInit(FIREBASE_URL, "ja")) serverCheckStart();
}

void MyFireBase::setUp() {
    try {
        // A false result is only logged and events are still tried; a `NativeError` skips the next
        // line, so `send` drops them.
        if (!main.platform.native.analytics->initialise()) log("the kit reports a failed initialisation");
        isSetup = true;
    } catch (const NativeError& error) {
        log(error.what());
    }
}

void MyFireBase::send(const std::string& eventName, const std::map<std::string, std::string>& parameters) {
    if (!isSetup) return;
    try {
        if (!main.platform.native.analytics->logEvent({eventName, parameters})) log("lost " + eventName);
    } catch (const NativeError& error) {
        log(error.what());
    }
}

}  // namespace pellimo

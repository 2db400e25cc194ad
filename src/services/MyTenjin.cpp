/*
 * Starts the attribution kit through `tenjin_`: on iOS in separate calls, with the launch count
 * reported between initialize and connect, elsewhere in one. The count rests on two stored
 * numbers, the time of the first set-up and the last value sent.
 */
#include "services/MyTenjin.h"

#include "frame/Main.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/native/NativeError.h"

namespace pellimo {

namespace {

constexpr std::string_view TENJIN_URL = "/tenjin/get_tenjin_stat.php";
constexpr auto kFirstTimeKey = "tenjinFirstTime";
constexpr auto kConversionKey = "conversionValue";
constexpr Milliseconds kFirstDay = 86'400'000;

}  // namespace

MyTenjin::MyTenjin(Main& main) : AnalyticsBase(main, "Tenjin"), tenjin_(main.platform) {
    isSupport = tenjin_.isSupported();
    if (isSupport && analyticsInit(TENJIN_URL)) serverCheckStart();
}

void MyTenjin::setUp() {
    const std::string& TENJIN_TOKEN = main.platform.settings.text("tenjin_api_key");
    try {
        if (main.platform.system.device().isIos()) {
            tenjin_.initialize(TENJIN_TOKEN);
            reportConversion();
            tenjin_.connect();
        } else {
            tenjin_.init(TENJIN_TOKEN);
        }
        // A `NativeError` from any call above skips this line, and is only logged.
        isSetup = true;
    } catch (const NativeError& error) {
        log(error.what());
    }
}

void MyTenjin::reportConversion() {
    const Milliseconds now = main.platform.clock.sinceEpoch();
    const auto firstTime = getFromDB(kFirstTimeKey);
    if (!firstTime) {
        tenjin_.registerAppForAdNetworkAttribution();
        setForDB(kFirstTimeKey, now);
    } else if (now - kFirstDay <= *firstTime) {
        // The first launch stores no value, so the second one within the day sends 0 + 1 = 1 and
        // the third 2.
        const int value = int(getFromDB(kConversionKey).value_or(0) + 1);
        tenjin_.updateConversionValue(value);
        setForDB(kConversionKey, value);
    }
}

}  // namespace pellimo

/*
 * Reports the install or the day's first launch to the app server. `_install` chooses the report
 * from the save, `send` puts it on its way, and `record` changes the save only after a successful
 * answer, so a failed report stays due.
 */
#include "services/MyDB.h"

#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "platform/Http.h"
#include "platform/System.h"
#include "save/MySqlLite.h"

namespace pellimo {

namespace {

constexpr auto kInstalledKey = "install";
constexpr auto kInstallDateKey = "install_date_label";
constexpr auto kActiveDateKey = "active_label";
constexpr Milliseconds kTimeOut = 30'000;
constexpr int kLargestRandom = 99'999;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

void MyDB::_install(MySqlLite& store) {
    // While a report is out a second call returns at once, so the same install is not sent twice.
    if (std::exchange(install_chu, true)) return;
    so = &store;
    if (so->data[kInstalledKey].toInt() != 1) {
        send("ini", "");
        return;
    }
    // A save may have come from another device, so its text must not be able to add to the query.
    const std::string installDate = percentEncode(so->data[kInstallDateKey].toText());
    // A save without an install date sends nothing, and neither does one already marked active
    // today.
    if (!installDate.empty() && so->data[kActiveDateKey].toText() != today()) {
        send("act", "&install_date=" + installDate);
    }
}

std::string MyDB::today() const {
    const LocalTime now = main.platform.clock.localTime(main.platform.clock.sinceEpoch());
    return std::to_string(now.year) + "-" + twoDigits(now.month) + "-" + twoDigits(now.day);
}

// `extraKeys` is appended as it stands, so it must start with "&" and be encoded already.
void MyDB::send(const std::string& mode, const std::string& extraKeys) {
    const std::string query =
        encodeForm({{"ram", std::to_string(MyUtil::xGetRandom(main, 1, kLargestRandom))},
                    {"os", main.platform.system.device().isIos() ? "1" : "2"},
                    {"mode", mode},
                    {"app_id", std::to_string(main.appID)}});
    const std::string page = "http://" + main.domain + "/install/" + main.appPrefix + "_install.php";
    request_.send(main.platform, page + "?" + query + extraKeys, kTimeOut,
                  [this](const HttpResponse& response) {
                      install_chu = false;
                      if (response.ok()) record();
                  });
}

// The install date is written once and then kept. The active date is written each time, so an
// install also counts as that day's launch and no "act" follows until the date changes.
void MyDB::record() {
    if (so->data[kInstalledKey].toInt() != 1) {
        so->data[kInstalledKey] = 1;
        so->data[kInstallDateKey] = today();
    }
    so->data[kActiveDateKey] = today();
    so->flush();
}

}  // namespace pellimo

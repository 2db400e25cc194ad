/*
 * Holds what the reporting services share: the permission check, the version reading, a log and
 * numbers in the save store. A service calls `analyticsInit` to build the address and then
 * `serverCheckStart`; `setUp` runs only if the reply permits it.
 */
#include "services/AnalyticsBase.h"

#include <charconv>

#include "frame/Main.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "save/MySqlLite.h"

namespace pellimo {

namespace {

/// The one reply that permits; every other refuses for this run.
constexpr std::string_view ADD_OK = "1";

}  // namespace

AnalyticsBase::AnalyticsBase(Main& main, std::string name)
    : main(main), name(std::move(name)), check_(main) {}

bool AnalyticsBase::analyticsInit(std::string_view path, std::string_view language) {
    const DeviceInfo& device = main.platform.system.device();
    checkUrl = "http://" + main.platform.settings.text("stats_domain") + std::string(path) +
               "?app_id=" + std::to_string(main.appID);
    if (device.isIos()) {
        checkUrl += "&os=ios";
    } else if (device.isAndroid()) {
        checkUrl += "&os=android";
    }
    // The address is complete even when the language does not match; it is up to the caller to
    // start no check then.
    return language.empty() || language == device.language;
}

void AnalyticsBase::serverCheckStart() {
    check_.start([this] { return checkUrl; },
                 [this](std::string_view reply) {
                     if (reply == ADD_OK) setUp();
                     return true;
                 });
}

// Skips two words and reads the number after them: "iPhone OS 14.5.1" gives 14.5, since parsing
// ends at the second dot. "Windows 10" has too few words and gives -1.
double AnalyticsBase::getOSVersion() const {
    constexpr double kUnknown = -1;
    constexpr int kWordsBeforeVersion = 2;
    std::string_view rest = main.platform.system.device().operatingSystem;
    for (int word = 0; word < kWordsBeforeVersion; ++word) {
        const auto space = rest.find(' ');
        if (space == rest.npos) return kUnknown;
        rest.remove_prefix(space + 1);
    }
    double version = kUnknown;
    // `from_chars` would also accept a minus sign or "inf", so a digit is required first.
    if (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
        std::from_chars(rest.data(), rest.data() + rest.size(), version, std::chars_format::fixed);
    }
    return version;
}

void AnalyticsBase::log(std::string_view text) const {
    main.platform.system.trace(name + ": " + std::string(text));
}

std::optional<std::int64_t> AnalyticsBase::getFromDB(const std::string& key) const {
    // Looks up with `find`, so that reading a missing key does not create it.
    const auto found = main.so->data.find(key);
    if (found == main.so->data.end() || found->second.isNothing()) return std::nullopt;
    return found->second.toInt64();
}

void AnalyticsBase::setForDB(const std::string& key, std::int64_t value) {
    main.so->data[key] = value;
}

}  // namespace pellimo

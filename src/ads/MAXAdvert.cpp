/*
 * Sends named calls to the native extension and turns its status events into listener calls. An
 * event's level holds JSON whose "what" number picks the listener from listeners_.
 */
#include "ads/MAXAdvert.h"

#include <nlohmann/json.hpp>

#include "platform/Platform.h"
#include "platform/System.h"
#include "platform/native/NativeError.h"

namespace pellimo {

namespace {

// An iOS system string that names x86_64 or i386 counts as no real phone, and so does a system
// that is neither Android nor iOS.
bool isRealPhone(const DeviceInfo& device) {
    const auto runsOn = [&](std::string_view processor) {
        return device.operatingSystem.find(processor) != std::string::npos;
    };
    return device.isAndroid() || (device.isIos() && !runsOn("x86_64") && !runsOn("i386"));
}

}  // namespace

MAXAdvert::MAXAdvert(Platform& platform)
    : system_(platform.system), extContext(platform.native.extensions->createContext(EXTENSION_ID)) {
    if (!extContext) throw NativeError("MAX has no extension context");
    status_ = extContext->status.connect([this](const StatusEvent& event) { onStatus(event); });
}

void MAXAdvert::listen(MAXPrivateConst code, const Listener& heard) {
    listeners_[code] = [heard](const std::string&) { heard(); };
}

ExtensionValue MAXAdvert::call(std::string_view function, const ExtensionValue& argument) {
    const std::string name(function);
    if (!isRealPhone(system_.device())) {
        system_.trace("MAX-Function-" + name + "-Not a Android/iOS module");
        // The empty value makes ask answer false, so nothing seems ready here.
        return {};
    }
    const auto* unitId = std::get_if<std::string>(&argument);
    system_.trace("maxAne android " + name + (unitId ? ":" + *unitId : ""));
    return extContext->call(function, argument);
}

void MAXAdvert::onStatus(const StatusEvent& event) {
    system_.trace("MAX SDK code:" + event.code + "  level:" + event.level);
    // With exceptions off, malformed text gives a discarded value, which is no object and is
    // dropped below.
    auto report = nlohmann::json::parse(event.level, nullptr, /*allow_exceptions=*/false);
    if (!report.is_object()) return;
    // Indexing a non-const object adds a null for a missing key, so an absent "verify" reads as an
    // empty string and an absent "what" matches no code. A report of {"what":14} thus calls the
    // RewardVideoDidReward listener.
    const std::string verify = report["verify"].is_string() ? report["verify"].get<std::string>() : "";
    for (const auto& [code, listener] : listeners_) {
        if (report["what"] != int(code)) continue;
        // A copy, since the listener may put another in its own place.
        VerifyListener{listener}(verify);
        return;
    }
}

}  // namespace pellimo

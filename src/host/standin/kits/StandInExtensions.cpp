/*
 * Puts two faces on the same VideoKit: typed methods and events for iOS, named functions and JSON
 * status messages for Android. Calls go down to the kit by unit, and its reports come back through
 * tell(), which words them with the shared table kWordings. Attribution has no kit behind it and
 * only logs the calls it knows.
 */
#include "host/standin/kits/StandInExtensions.h"

#include <algorithm>

#include "host/common/Phone.h"
#include "host/standin/kits/LocalLog.h"
#include "host/standin/kits/VideoKit.h"
#include "platform/native/NativeError.h"

namespace pellimo {
namespace {

using Unit = VideoKit::Unit;
using Report = VideoKit::Report;
using enum MaxEvent::Type;

/// How each face of the video kit words a report.
struct Wording {
    Report report;
    MaxEvent::Type iosEvent;
    /// By unit. An interstitial never makes the reports that are only a rewarded video's.
    std::array<int, 2> androidCode;
};

// The Android codes are indexed by the unit's numeric value: Loaded is 1 for unit 0 and 7 for unit
// 1. Where the unit makes no difference, both entries are the same.
constexpr Wording kWordings[] = {
    {Report::Initialised, DID_INITIALIZE_SDK, {0, 0}},
    {Report::Loaded, DID_LOAD, {1, 7}},
    {Report::Displayed, DID_DISPLAY, {3, 9}},
    {Report::Hidden, DID_HIDE, {4, 10}},
    {Report::DisplayFailed, DID_FAIL_TO_DISPLAY, {6, 12}},
    {Report::Completed, DID_COMPLETE_REWARDED_VIDEO, {13, 13}},
    {Report::Rewarded, DID_REWARD_USER, {14, 14}},
    {Report::Started, DID_START_REWARDED_VIDEO, {15, 15}},
};

const Wording& wordingOf(Report report) {
    // The search result is dereferenced as it is, so a report added to VideoKit needs a row in the
    // table as well.
    return *std::ranges::find(kWordings, report, &Wording::report);
}

NativeError noSuchFunction(std::string_view function) {
    return NativeError("the extension has no function " + std::string(function));
}

// The kit knows only the two kinds of unit. The ids the game sets are kept here just to be named
// in events, and loading or showing does not depend on them.
class IosVideo final : public Max {
public:
    explicit IosVideo(Phone& phone)
        : kit_(phone, SystemSheet::Lifecycle::Untouched,
               [this](Unit unit, Report report) { tell(unit, report); }) {}

    void initialize() override { kit_.initialise(); }
    void initInterstitialAd(const std::string& unitId) override { interstitialId_ = unitId; }
    void initRewardedAd(const std::string& unitId) override { rewardedId_ = unitId; }
    void loadInterstitialAd() override { kit_.load(Unit::Interstitial); }
    void loadRewardedAd() override { kit_.load(Unit::Rewarded); }
    bool isReadyInterstitialAd() const override { return kit_.isReady(Unit::Interstitial); }
    bool isReadyRewardedAd() const override { return kit_.isReady(Unit::Rewarded); }
    void showInterstitialAd() override { kit_.show(Unit::Interstitial); }
    void showRewardedAd() override { kit_.show(Unit::Rewarded); }

private:
    void tell(Unit unit, Report report) {
        const std::string& unitId = unit == Unit::Rewarded ? rewardedId_ : interstitialId_;
        // Initialisation concerns the whole kit, so its event carries no unit id.
        event.emit({wordingOf(report).iosEvent, report == Report::Initialised ? "" : unitId});
    }

    // The ids are declared before the kit, so they are built earlier and destroyed later than the
    // kit whose callback reads them.
    std::string interstitialId_;
    std::string rewardedId_;
    VideoKit kit_;
};

class AndroidVideo final : public ExtensionContext {
public:
    explicit AndroidVideo(Phone& phone)
        : kit_(phone, SystemSheet::Lifecycle::Interrupted,
               [this](Unit unit, Report report) { tell(unit, report); }) {}

    ExtensionValue call(std::string_view function, const ExtensionValue&) override {
        // The unit follows from the end of the name: "loadRewardVideo" gives the rewarded one.
        // Every other name gives the interstitial, even "initializeSdk" or an unknown one, but
        // those branches never use it.
        const Unit unit = function.ends_with("RewardVideo") ? Unit::Rewarded : Unit::Interstitial;
        // Only these two questions return a value; the other known functions return an empty one,
        // and their outcome comes later as a status.
        if (function == "isReadyInterstitial" || function == "isReadyRewardVideo") return kit_.isReady(unit);

        if (function == "initializeSdk") {
            kit_.initialise();
        } else if (function == "loadInterstitial" || function == "loadRewardVideo") {
            kit_.load(unit);
        } else if (function == "showInterstitial" || function == "showRewardVideo") {
            kit_.show(unit);
        } else {
            throw noSuchFunction(function);
        }
        return {};
    }

private:
    void tell(Unit unit, Report report) {
        const int code = wordingOf(report).androidCode[std::size_t(unit)];
        // The code travels inside a small JSON text: Displayed for unit 0 is sent as {"what": 3,
        // "verify": ""}.
        status.emit({"video", R"({"what": )" + std::to_string(code) + R"(, "verify": ""})"});
    }

    VideoKit kit_;
};

class Attribution final : public ExtensionContext {
public:
    explicit Attribution(const Platform& platform) : log_(platform) {}

    ExtensionValue call(std::string_view function, const ExtensionValue& argument) override {
        constexpr std::array<std::string_view, 6> kFunctions{
            "tenjin_init",    "tenjin_initialize",   "tenjin_updateConversionValue",
            "tenjin_connect", "tenjin_appActivated", "tenjin_registerAppForAdNetworkAttribution"};
        // An unknown name throws before anything is logged, so a misspelt call shows up at once.
        if (std::ranges::find(kFunctions, function) == kFunctions.end()) throw noSuchFunction(function);
        // The only text that comes as an argument is the API key, so only numbers are written.
        const int* number = std::get_if<int>(&argument);
        // With the number 5, "tenjin_updateConversionValue" is logged as
        // "tenjin_updateConversionValue 5"; an argument of another type leaves the name alone.
        log_.write("attribution", std::string(function) + (number ? " " + std::to_string(*number) : ""));
        return {};
    }

private:
    LocalLog log_;
};

}  // namespace

// An id that is not listed gives null, which the caller must check. Each call makes a new context
// with its own state.
std::unique_ptr<ExtensionContext> StandInExtensions::createContext(std::string_view id) {
    if (id == "com.MAX.ane") return std::make_unique<AndroidVideo>(phone_);
    if (id == "jp.quorvane.Tenjin") return std::make_unique<Attribution>(phone_.platform());
    return nullptr;
}

std::unique_ptr<Max> StandInExtensions::createMax() {
    return std::make_unique<IosVideo>(phone_);
}

}  // namespace pellimo

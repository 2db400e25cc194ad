#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/native/Extensions.h"

namespace pellimo {

class System;
struct Platform;

/// The names of the native side's functions.
namespace MAXFunctions {
inline constexpr std::string_view INIT_SDK = "initializeSdk";
inline constexpr std::string_view LOAD_INTERSTITIAL = "loadInterstitial";
inline constexpr std::string_view ISREADY_INTERSTITIAL = "isReadyInterstitial";
inline constexpr std::string_view SHOW_INTERSTITIAL = "showInterstitial";
inline constexpr std::string_view LOAD_REWARDVIDEO = "loadRewardVideo";
inline constexpr std::string_view ISREADY_REWARDVIDEO = "isReadyRewardVideo";
inline constexpr std::string_view SHOW_REWARDVIDEO = "showRewardVideo";
}  // namespace MAXFunctions

/// The codes of the native side's status reports.
enum class MAXPrivateConst {
    InitializedConfig = 0,
    InterstitialDidLoad = 1,
    InterstitialFailToLoad = 2,
    InterstitialDisplay = 3,
    InterstitialHide = 4,
    InterstitialClick = 5,
    InterstitialFailToDisplay = 6,
    RewardVideoDidLoad = 7,
    RewardVideoFailToLoad = 8,
    RewardVideoDisplay = 9,
    RewardVideoHide = 10,
    RewardVideoClick = 11,
    RewardVideoFailToDisplay = 12,
    RewardVideoDidComplete = 13,
    RewardVideoDidReward = 14,
    RewardVideoDidStart = 15,
};

/// The bridge to the video-advert kit on Android: it calls the native side by name, and hands each of its
/// status reports to the listener of that code.
class MAXAdvert {
public:
    static constexpr std::string_view EXTENSION_ID = "com.MAX.ane";
    /// `verify` comes with a click on a rewarded video, and is empty otherwise.
    using Listener = std::function<void(const std::string& verify)>;

    /// Throws `NativeError` where the extension has no native side.
    explicit MAXAdvert(Platform& platform);

    void initSDK() { call(MAXFunctions::INIT_SDK); }
    void loadInterstitial(const std::string& unitId) { call(MAXFunctions::LOAD_INTERSTITIAL, unitId); }
    bool isReadyInterstitial() { return ask(MAXFunctions::ISREADY_INTERSTITIAL); }
    void showInterstitial() { call(MAXFunctions::SHOW_INTERSTITIAL); }
    void loadRewardVideo(const std::string& unitId) { call(MAXFunctions::LOAD_REWARDVIDEO, unitId); }
    bool isReadyRewardVideo() { return ask(MAXFunctions::ISREADY_REWARDVIDEO); }
    void showRewardVideo() { call(MAXFunctions::SHOW_REWARDVIDEO); }

    /// Replaces the code's earlier listener.
    void setListener(MAXPrivateConst code, Listener listener) { listeners_[code] = std::move(listener); }

private:
    ExtensionValue call(std::string_view function, const ExtensionValue& argument = {});
    bool ask(std::string_view function) { return call(function) == ExtensionValue(true); }
    void onStatus(const StatusEvent& event);

    System& system_;
    std::unique_ptr<ExtensionContext> extContext;
    std::map<MAXPrivateConst, Listener> listeners_;
    Subscription status_;
};

}  // namespace pellimo

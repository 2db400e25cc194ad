/*
 * Declares the bridge through which video adverts are loaded, queried and shown by function name,
 * with the outcome coming back later as numbered reports. The request methods are thin wrappers
 * over call and ask, and the setters fill one map from report code to listener. A load or show
 * returns nothing, so its caller learns the outcome from the listeners, which should therefore be
 * set before the request is made.
 */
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
// These strings are the whole link to the native functions: a misspelt one still compiles, and
// would show up when it is called.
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
    // The values are written out because onStatus compares them with the number in the report's
    // JSON. Renumbering or reordering them here alone would send reports to the wrong listeners.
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
    using Listener = std::function<void()>;
    using VerifyListener = std::function<void(const std::string& verify)>;

    /// Throws `NativeError` where the extension has no native side.
    explicit MAXAdvert(Platform& platform);

    void initSDK() { call(MAXFunctions::INIT_SDK); }
    void loadInterstitial(const std::string& unitId) { call(MAXFunctions::LOAD_INTERSTITIAL, unitId); }
    bool isReadyInterstitial() { return ask(MAXFunctions::ISREADY_INTERSTITIAL); }
    // Takes no unit id, unlike the load: the call passes just the function's name.
    void showInterstitial() { call(MAXFunctions::SHOW_INTERSTITIAL); }
    void loadRewardVideo(const std::string& unitId) { call(MAXFunctions::LOAD_REWARDVIDEO, unitId); }
    bool isReadyRewardVideo() { return ask(MAXFunctions::ISREADY_REWARDVIDEO); }
    void showRewardVideo() { call(MAXFunctions::SHOW_REWARDVIDEO); }

    // Each of these replaces the earlier listener of its report.
    void setInterstitialDidLoadListener(Listener heard) { listen(InterstitialDidLoad, heard); }
    void setInterstitialFailToLoadListener(Listener heard) { listen(InterstitialFailToLoad, heard); }
    void setInterstitialDisplayListener(Listener heard) { listen(InterstitialDisplay, heard); }
    void setInterstitialHideListener(Listener heard) { listen(InterstitialHide, heard); }
    void setInterstitialClickListener(Listener heard) { listen(InterstitialClick, heard); }
    void setInterstitialFailToDisplayListener(Listener heard) { listen(InterstitialFailToDisplay, heard); }
    void setRewardVideoDidLoadListener(Listener heard) { listen(RewardVideoDidLoad, heard); }
    void setRewardVideoFailToLoadListener(Listener heard) { listen(RewardVideoFailToLoad, heard); }
    void setRewardVideoDisplayListener(Listener heard) { listen(RewardVideoDisplay, heard); }
    void setRewardVideoHideListener(Listener heard) { listen(RewardVideoHide, heard); }
    // Stored directly rather than through listen, which would drop the text. This listener
    // receives the report's "verify" string, or an empty one if the report has none.
    void setRewardVideoClickListener(VerifyListener heard) {
        listeners_[RewardVideoClick] = std::move(heard);
    }
    void setRewardVideoFailToDisplayListener(Listener heard) { listen(RewardVideoFailToDisplay, heard); }
    void setRewardVideoDidCompleteListener(Listener heard) { listen(RewardVideoDidComplete, heard); }
    void setRewardVideoDidRewardListener(Listener heard) { listen(RewardVideoDidReward, heard); }
    void setRewardVideoDidStartListener(Listener heard) { listen(RewardVideoDidStart, heard); }

private:
    using enum MAXPrivateConst;

    // Wraps a listener without parameters so that the map can hold one type. An empty function
    // doesn't unset a report: it is wrapped all the same, and calling it would throw
    // std::bad_function_call.
    void listen(MAXPrivateConst code, const Listener& heard);
    ExtensionValue call(std::string_view function, const ExtensionValue& argument = {});
    // True just for a boolean true in the reply. Another type, or the empty value that call
    // returns off a phone, reads as false.
    bool ask(std::string_view function) { return call(function) == ExtensionValue(true); }
    void onStatus(const StatusEvent& event);

    System& system_;
    std::unique_ptr<ExtensionContext> extContext;
    // Holds at most one listener for a code, and a report whose code has no entry is ignored.
    std::map<MAXPrivateConst, VerifyListener> listeners_;
    // Declared last and so destroyed first: the subscription, whose handler uses this object, ends
    // before the listeners and the context go.
    Subscription status_;
};

}  // namespace pellimo

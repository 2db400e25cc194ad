#pragma once

#include <string>

#include "platform/Signal.h"

namespace pellimo {

struct MaxEvent {
    enum class Type {
        DID_INITIALIZE_SDK,
        DID_LOAD,
        DID_FAIL_TO_LOAD,
        DID_DISPLAY,
        DID_CLICK,
        DID_HIDE,
        DID_FAIL_TO_DISPLAY,
        DID_START_REWARDED_VIDEO,
        DID_REWARD_USER,
        DID_COMPLETE_REWARDED_VIDEO,
    };

    Type type = Type::DID_INITIALIZE_SDK;
    /// The unit that the event concerns; empty for DID_INITIALIZE_SDK.
    std::string adUnitID = {};
};

/// The video-advert kit on iOS. It has one interstitial and one rewarded unit, each with at most one
/// video in stock. Destroying the object disposes of it: its video goes and no event follows.
///
/// The game suspends itself for the length of a video, so whatever shows one keeps time by `Timers`, not
/// by frames, and lies above the web views and takes every touch.
class Max {
public:
    virtual ~Max() = default;

    Signal<const MaxEvent&> event;

    /// Answered by DID_INITIALIZE_SDK. May throw `NativeError`.
    virtual void initialize() = 0;
    /// Binds a unit; the calls below concern it, and their events carry its id.
    virtual void initInterstitialAd(const std::string& unitId) = 0;
    virtual void initRewardedAd(const std::string& unitId) = 0;

    /// Answered by DID_LOAD or DID_FAIL_TO_LOAD. The game asks again at once after a failure, so a failure
    /// must take some time. Asking while a video is loading or in stock does no harm.
    virtual void loadInterstitialAd() = 0;
    virtual void loadRewardedAd() = 0;
    virtual bool isReadyInterstitialAd() const = 0;
    virtual bool isReadyRewardedAd() const = 0;

    /// Uses up the video in stock. Answered by DID_FAIL_TO_DISPLAY alone, or by DID_DISPLAY and in the end
    /// DID_HIDE. Between those two a rewarded video sends DID_START_REWARDED_VIDEO and, only if it runs to
    /// its end, DID_COMPLETE_REWARDED_VIDEO and DID_REWARD_USER. DID_CLICK tells that the player followed
    /// the advert, which the game counts as the reward: closing must never send it.
    virtual void showInterstitialAd() = 0;
    virtual void showRewardedAd() = 0;
};

}  // namespace pellimo

/*
 * Maps the common course of a video onto the MAX extension: it creates the extension, prepares
 * both units and sorts incoming events. An initialise event leads to onInitialized, which loads
 * one video of each type, and later events for a unit feed the base class. extension is replaced
 * at a restart, so one that comes during a video is put off until afterVideo.
 */
#include "ads/VideoRewardMax.h"

#include "frame/Main.h"
#include "platform/native/Extensions.h"
#include "platform/native/NativeError.h"

namespace pellimo {

namespace {

constexpr Milliseconds kUnitIdRetryPeriod = 5000;

}  // namespace

VideoRewardMax::VideoRewardMax(Main& main) : MediatedVideo(main, kUnitIdRetryPeriod) {}

VideoRewardMax::~VideoRewardMax() = default;

void VideoRewardMax::startKit() {
    // A restart disposes of the object that shows the video, whose end would then never be told.
    restartWaiting_ = isPlayingVideo();
    if (restartWaiting_) return;

    isInitializedSDK = false;
    // The subscription goes before the object whose events it hears.
    events_.reset();
    extension.reset();
    try {
        auto fresh = main.platform.native.extensions->createMax();
        if (!fresh) return;
        fresh->initialize();
        events_ = fresh->event.connect([this](const MaxEvent& event) { onEvent(event); });
        // Stored after everything that can throw, so a failed start leaves extension null and
        // isInitializedSDK false.
        extension = std::move(fresh);
    } catch (const NativeError&) {
        // No videos until the next identifier brings another start.
    }
}

void VideoRewardMax::afterVideo() {
    // startKit works out restartWaiting_ afresh: it becomes false if nothing is playing, and stays
    // true if the caller's callback has already begun another video.
    if (restartWaiting_) initSDK();
}

bool VideoRewardMax::isReady(VideoType type) {
    return type == VideoType::VIDEO_TYPE_REWARD ? extension->isReadyRewardedAd()
                                                : extension->isReadyInterstitialAd();
}

void VideoRewardMax::load(VideoType type) {
    // Anything but VIDEO_TYPE_REWARD is taken as the interstitial, so VIDEO_TYPE_INIT has to be
    // kept out beforehand, as requestLoad does.
    type == VideoType::VIDEO_TYPE_REWARD ? extension->loadRewardedAd() : extension->loadInterstitialAd();
}

void VideoRewardMax::show(VideoType type) {
    type == VideoType::VIDEO_TYPE_REWARD ? extension->showRewardedAd() : extension->showInterstitialAd();
}

void VideoRewardMax::onEvent(const MaxEvent& event) {
    if (event.type == MaxEvent::Type::DID_INITIALIZE_SDK) {
        onInitialized();
    } else if (event.type == MaxEvent::Type::DID_REWARD_USER) {
        onRewarded();
    } else if (event.adUnitID == interstitialKey) {
        onUnitEvent(event, VideoType::VIDEO_TYPE_INTERSTITIAL);
    } else if (event.adUnitID == rewardKey) {
        onUnitEvent(event, VideoType::VIDEO_TYPE_REWARD);
    }
}

// A unit is initialised with its id before its load, which takes none. The flag is set last, when
// both loads have been requested.
void VideoRewardMax::onInitialized() {
    extension->initInterstitialAd(interstitialKey);
    extension->loadInterstitialAd();
    extension->initRewardedAd(rewardKey);
    extension->loadRewardedAd();
    isInitializedSDK = true;
}

void VideoRewardMax::onUnitEvent(const MaxEvent& event, VideoType type) {
    switch (event.type) {
        case MaxEvent::Type::DID_FAIL_TO_LOAD: requestLoad(type); break;
        case MaxEvent::Type::DID_CLICK: onClicked(type); break;
        case MaxEvent::Type::DID_HIDE: onHidden(type); break;
        // Needs no type, because finishedVideo uses the one that play stored. The caller gets
        // VIDEO_FAILED, and a new load follows.
        case MaxEvent::Type::DID_FAIL_TO_DISPLAY: finishedVideo(VideoResult::VIDEO_FAILED); break;
        default: break;
    }
}

}  // namespace pellimo

/*
 * Passes the requests of the base class for readiness, loading and showing on to the bridge, and
 * turns the bridge's callbacks into the base class's retry and result calls. startKit makes the
 * bridge, starts its SDK, registers the callbacks through listen and then asks for a first load of
 * both advert types. The type picks one of two parallel sets of bridge calls. The bridge exists
 * only once startKit has made it, and isReady, load and show use it without a check.
 */
#include "ads/VideoRewardMaxAdvert.h"

#include "ads/MAXAdvert.h"
#include "frame/Main.h"
#include "platform/System.h"
#include "platform/native/NativeError.h"

namespace pellimo {

VideoRewardMaxAdvert::VideoRewardMaxAdvert(Main& main) : MediatedVideo(main, RetryingRequest::kUsualPeriod) {}

VideoRewardMaxAdvert::~VideoRewardMaxAdvert() = default;

void VideoRewardMaxAdvert::startKit() {
    try {
        // A repeated start keeps the existing bridge and only initialises it and registers the
        // listeners again.
        if (!bridge_) bridge_ = std::make_unique<MAXAdvert>(main.platform);
        bridge_->initSDK();
        listen();
        available_ = true;
    } catch (const NativeError& error) {
        // A NativeError is traced and ends here, so the game starts without video adverts; other
        // exceptions pass on to the caller.
        main.platform.system.trace(error.what());
        available_ = false;
    }
    // The kit takes loads before it has reported that it is initialised.
    requestLoad(VideoType::VIDEO_TYPE_REWARD);
    requestLoad(VideoType::VIDEO_TYPE_INTERSTITIAL);
}

void VideoRewardMaxAdvert::listen() {
    using enum VideoType;
    const auto ignore = [] {};
    // Both types share this handler, since a video that could not be displayed has the same result
    // whichever type it was.
    const auto fail = [this] { finishedVideo(VideoResult::VIDEO_FAILED); };
    bridge_->setRewardVideoDidLoadListener(ignore);
    // A failed load goes back through requestLoad and not straight to the bridge, so it takes the
    // same path as the first load.
    bridge_->setRewardVideoFailToLoadListener([this] { requestLoad(VIDEO_TYPE_REWARD); });
    bridge_->setRewardVideoDisplayListener(ignore);
    bridge_->setRewardVideoHideListener([this] { onHidden(VIDEO_TYPE_REWARD); });
    bridge_->setRewardVideoClickListener([this](const std::string&) { onClicked(VIDEO_TYPE_REWARD); });
    bridge_->setRewardVideoFailToDisplayListener(fail);
    bridge_->setRewardVideoDidCompleteListener(ignore);
    // The reward has its own callback, apart from hiding; the interstitial has none and reports
    // its end by hiding alone.
    bridge_->setRewardVideoDidRewardListener([this] { onRewarded(); });
    bridge_->setRewardVideoDidStartListener(ignore);

    bridge_->setInterstitialDidLoadListener(ignore);
    bridge_->setInterstitialFailToLoadListener([this] { requestLoad(VIDEO_TYPE_INTERSTITIAL); });
    bridge_->setInterstitialDisplayListener(ignore);
    bridge_->setInterstitialHideListener([this] { onHidden(VIDEO_TYPE_INTERSTITIAL); });
    bridge_->setInterstitialClickListener([this] { onClicked(VIDEO_TYPE_INTERSTITIAL); });
    bridge_->setInterstitialFailToDisplayListener(fail);
}

bool VideoRewardMaxAdvert::isReady(VideoType type) {
    return type == VideoType::VIDEO_TYPE_REWARD ? bridge_->isReadyRewardVideo()
                                                : bridge_->isReadyInterstitial();
}

void VideoRewardMaxAdvert::load(VideoType type) {
    type == VideoType::VIDEO_TYPE_REWARD ? bridge_->loadRewardVideo(rewardKey)
                                         : bridge_->loadInterstitial(interstitialKey);
}

void VideoRewardMaxAdvert::show(VideoType type) {
    type == VideoType::VIDEO_TYPE_REWARD ? bridge_->showRewardVideo() : bridge_->showInterstitial();
}

}  // namespace pellimo

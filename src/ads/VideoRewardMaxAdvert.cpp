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
        if (!bridge_) {
            bridge_ = std::make_unique<MAXAdvert>(main.platform);
            listen();
        }
        bridge_->initSDK();
        available_ = true;
    } catch (const NativeError& error) {
        main.platform.system.trace(error.what());
        available_ = false;
    }
    // The kit takes loads before it has reported that it is initialised.
    requestLoad(VideoType::VIDEO_TYPE_REWARD);
    requestLoad(VideoType::VIDEO_TYPE_INTERSTITIAL);
}

void VideoRewardMaxAdvert::listen() {
    using enum MAXPrivateConst;
    using enum VideoType;
    const auto on = [this](MAXPrivateConst code, auto action) {
        bridge_->setListener(code, [action](const std::string&) { action(); });
    };
    on(RewardVideoFailToLoad, [this] { requestLoad(VIDEO_TYPE_REWARD); });
    on(RewardVideoClick, [this] { onClicked(VIDEO_TYPE_REWARD); });
    on(RewardVideoDidReward, [this] { onRewarded(); });
    on(RewardVideoHide, [this] { onHidden(VIDEO_TYPE_REWARD); });
    on(RewardVideoFailToDisplay, [this] { finishedVideo(VideoResult::VIDEO_FAILED); });
    on(InterstitialFailToLoad, [this] { requestLoad(VIDEO_TYPE_INTERSTITIAL); });
    on(InterstitialHide, [this] { onHidden(VIDEO_TYPE_INTERSTITIAL); });
    on(InterstitialFailToDisplay, [this] { finishedVideo(VideoResult::VIDEO_FAILED); });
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

#pragma once

#include <string_view>

#include "ads/VideoRewardBase.h"
#include "services/RetryingRequest.h"

namespace pellimo {

class Main;

/// What video adverts are on both devices: the fetch of the two unit ids, the course of a video from its
/// start to its result, and the reloads. A subclass maps this onto its device's kit.
class MediatedVideo : public VideoRewardBase {
public:
    bool isPlayingVideo() const override { return _isPlayingVideo; }
    void _fukki() override { unitIdRequest_.resume(); }
    void resetFlg() override;
    void setIDFA(const std::string& identifier) override;
    bool isAdAvailable() override { return checkStock(VideoType::VIDEO_TYPE_REWARD); }
    void playAd(VideoCallback callback) override;
    bool isAdAvailable_Inter() override { return checkStock(VideoType::VIDEO_TYPE_INTERSTITIAL); }
    void playAd_Inter(VideoCallback callback) override;

    /// Starts the kit, or starts it again, if an identifier and both unit ids are known.
    void initSDK();

protected:
    /// Asks for the unit ids at once.
    MediatedVideo(Main& main, Milliseconds retryPeriod);

    // The kit. The last three are used only while it is available.
    virtual void startKit() = 0;
    virtual bool isAvailable() const = 0;
    virtual bool isReady(VideoType type) = 0;
    virtual void load(VideoType type) = 0;
    virtual void show(VideoType type) = 0;
    /// A video has ended and its caller has been told.
    virtual void afterVideo() {}

    void requestLoad(VideoType type);
    // What the kit reports.
    void onClicked(VideoType type);
    void onRewarded() { isGiveReward = true; }
    void onHidden(VideoType type);
    void finishedVideo(VideoResult result);

    Main& main;
    /// Both empty until the server has sent both.
    std::string rewardKey;
    std::string interstitialKey;

private:
    bool readUnitIds(std::string_view reply);
    bool checkStock(VideoType type);
    void play(VideoType type, VideoCallback callback);

    bool _isPlayingVideo = false;
    bool isGiveReward = false;
    VideoType playingVideoType = VideoType::VIDEO_TYPE_INIT;
    VideoCallback videoFinishedCallback;
    std::string requestUrl;
    RetryingRequest unitIdRequest_;
};

}  // namespace pellimo

#pragma once

#include <memory>

#include "ads/MediatedVideo.h"

namespace pellimo {

class Max;
struct MaxEvent;

/// Video adverts on iOS, through the kit's class `Max`. The app suspends itself while one plays.
class VideoRewardMax final : public MediatedVideo {
public:
    explicit VideoRewardMax(Main& main);
    ~VideoRewardMax() override;

private:
    void startKit() override;
    bool isAvailable() const override { return extension && isInitializedSDK; }
    bool isReady(VideoType type) override;
    void load(VideoType type) override;
    void show(VideoType type) override;
    void afterVideo() override;

    void onEvent(const MaxEvent& event);
    void onInitialized();
    void onUnitEvent(const MaxEvent& event, VideoType type);

    std::unique_ptr<Max> extension;
    bool isInitializedSDK = false;
    /// A restart of the kit fell due during a video.
    bool restartWaiting_ = false;
    Subscription events_;
};

}  // namespace pellimo

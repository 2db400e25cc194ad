#pragma once

#include <memory>

#include "ads/MediatedVideo.h"

namespace pellimo {

class MAXAdvert;

/// Video adverts on Android, through the bridge `MAXAdvert`. The system suspends and resumes the app
/// around a video, and the result may come before or after the resume.
class VideoRewardMaxAdvert final : public MediatedVideo {
public:
    explicit VideoRewardMaxAdvert(Main& main);
    ~VideoRewardMaxAdvert() override;

private:
    void startKit() override;
    bool isAvailable() const override { return available_; }
    bool isReady(VideoType type) override;
    void load(VideoType type) override;
    void show(VideoType type) override;

    void listen();

    std::unique_ptr<MAXAdvert> bridge_;
    bool available_ = false;
};

}  // namespace pellimo

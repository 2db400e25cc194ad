#pragma once

#include <memory>
#include <vector>

#include "ads/VideoRewardBase.h"
#include "frame/Main.h"

namespace pellimo {

/// Rewarded videos that end when the test says so.
struct HeldVideos final : VideoRewardBase {
    static HeldVideos& installIn(Main& main) {
        main.videoRewards = std::make_unique<HeldVideos>();
        return static_cast<HeldVideos&>(*main.videoRewards);
    }

    bool isAdAvailable() override { return inStock; }
    void playAd(VideoCallback callback) override { ends.push_back(std::move(callback)); }

    bool inStock = true;
    /// One for each video started.
    std::vector<VideoCallback> ends;
};

}  // namespace pellimo

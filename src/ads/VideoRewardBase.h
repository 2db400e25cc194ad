#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pellimo {

enum class VideoResult {
    /// Shown and closed; a rewarded video has earned its reward.
    VIDEO_FINISHED,
    /// A rewarded video was closed without its reward.
    VIDEO_CANCELED,
    /// Nothing was shown.
    VIDEO_FAILED,
};

enum class VideoType { VIDEO_TYPE_INIT, VIDEO_TYPE_REWARD, VIDEO_TYPE_INTERSTITIAL };

/// All that the game knows of video adverts: a rewarded video unlocks a hint, and a video interstitial
/// plays at a scene change. As it stands, this class is a system that has none.
class VideoRewardBase {
public:
    /// Gets one result, perhaps before the play returns and perhaps long after its owner has gone: guard
    /// it with a `Lifetime`.
    using VideoCallback = std::function<void(VideoResult)>;

    virtual ~VideoRewardBase() = default;

    virtual bool isPlayingVideo() const { return false; }
    /// The app has resumed.
    virtual void _fukki() {}
    /// Forgets the current video, and drops its callback uncalled.
    virtual void resetFlg() {}
    /// Hands over the advertising identifier, without which no video loads; an empty one counts.
    virtual void setIDFA(const std::string& identifier) { idfa = identifier; }
    /// Whom a resume has to tell.
    virtual VideoRewardBase& videoNG() { return *this; }

    /// Whether a rewarded video is ready; when not, one is asked for.
    virtual bool isAdAvailable() { return false; }
    virtual void playAd(VideoCallback) {}
    /// The same for the video interstitial.
    virtual bool isAdAvailable_Inter() { return false; }
    virtual void playAd_Inter(VideoCallback) {}

protected:
    std::optional<std::string> idfa;
};

}  // namespace pellimo

/*
 * Fetches the unit ids, starts the kit once they and the advertising identifier are known, and
 * leads a video from play to its result. A play that gets past the check for a running video ends
 * in finishedVideo, whether it failed at once or the kit reported its end, unless resetFlg drops
 * it first. There the caller is told, the next video of that type is requested and the subclass
 * gets its turn.
 */
#include "ads/MediatedVideo.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "ads/AdPage.h"
#include "frame/Main.h"
#include "platform/Http.h"
#include "platform/System.h"

namespace pellimo {

namespace {

/// The server's way of saying that this app shows no videos at present.
constexpr std::string_view kNoVideos = "&chd=0";

// Gives an empty string for a missing name, and the first value if a name occurs twice.
std::string valueOf(const FormFields& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &FormFields::value_type::first);
    return found == fields.end() ? "" : found->second;
}

}  // namespace

MediatedVideo::MediatedVideo(Main& main, Milliseconds retryPeriod)
    : main(main),
      requestUrl("http://" + main.domain + "/api_v1/get_max.php?app_id=" + std::to_string(main.appID) + "&" +
                 cacheBuster(main)),
      unitIdRequest_(main, retryPeriod) {
    unitIdRequest_.start([this] { return requestUrl; },
                         [this](std::string_view reply) { return readUnitIds(reply); });
}

// Returns false just for a reply that can't be decoded. An empty reply, the server's refusal or a
// missing id counts as dealt with and leaves the keys as they were.
bool MediatedVideo::readUnitIds(std::string_view reply) {
    const DeviceInfo& device = main.platform.system.device();
    if (reply.empty() || reply == kNoVideos || device.isWindows()) return true;
    const auto fields = decodeForm(reply);
    if (!fields) return false;

    std::string reward = valueOf(*fields, device.isIos() ? "max_re_ios" : "max_re_and");
    std::string interstitial = valueOf(*fields, device.isIos() ? "max_in_ios" : "max_in_and");
    // Both ids or neither: a reward id that comes alone is dropped, which lets initSDK test
    // rewardKey for the two of them.
    if (reward.empty() || interstitial.empty()) return true;
    rewardKey = std::move(reward);
    interstitialKey = std::move(interstitial);
    initSDK();
    return true;
}

void MediatedVideo::setIDFA(const std::string& identifier) {
    VideoRewardBase::setIDFA(identifier);
    initSDK();
}

void MediatedVideo::initSDK() {
    // The identifier and the ids may arrive in either order, so both paths call this and the later
    // one starts the kit. An identifier that is set but empty passes the test.
    if (idfa && !rewardKey.empty()) startKit();
}

// Leaves playingVideoType alone, so a later end of that video still requests a reload, but calls
// nobody.
void MediatedVideo::resetFlg() {
    _isPlayingVideo = false;
    isGiveReward = false;
    videoFinishedCallback = nullptr;
}

void MediatedVideo::playAd(VideoCallback callback) {
    play(VideoType::VIDEO_TYPE_REWARD, std::move(callback));
}

void MediatedVideo::playAd_Inter(VideoCallback callback) {
    play(VideoType::VIDEO_TYPE_INTERSTITIAL, std::move(callback));
}

bool MediatedVideo::checkStock(VideoType type) {
    if (!isAvailable()) return false;
    if (isReady(type)) return true;
    load(type);
    // Not ready now, but the load just requested may let a later check succeed.
    return false;
}

void MediatedVideo::requestLoad(VideoType type) {
    if (type != VideoType::VIDEO_TYPE_INIT && isAvailable()) load(type);
}

void MediatedVideo::play(VideoType type, VideoCallback callback) {
    // The video that is playing keeps its callback, and its hold on the app.
    if (_isPlayingVideo) {
        if (callback) callback(VideoResult::VIDEO_FAILED);
        return;
    }
    // Set before the stock check, because finishedVideo takes the type and the callback from these
    // fields on failure too.
    playingVideoType = type;
    videoFinishedCallback = std::move(callback);
    if (!checkStock(type)) {
        finishedVideo(VideoResult::VIDEO_FAILED);
        return;
    }
    show(type);
    isGiveReward = false;
    _isPlayingVideo = true;
    main.adManager->_videoStart();
}

void MediatedVideo::onClicked(VideoType type) {
    // A tap on a rewarded video earns the reward by itself, so closing it afterwards gives
    // VIDEO_FINISHED even without a reward report.
    if (type == VideoType::VIDEO_TYPE_REWARD) onRewarded();
    main.adManager->_videoLeft();
}

// A rewarded video closed with isGiveReward unset gives VIDEO_CANCELED, so the reward has to be
// reported before the hide. An interstitial has nothing to earn and counts as finished.
void MediatedVideo::onHidden(VideoType type) {
    const bool finished = type == VideoType::VIDEO_TYPE_INTERSTITIAL || isGiveReward;
    finishedVideo(finished ? VideoResult::VIDEO_FINISHED : VideoResult::VIDEO_CANCELED);
}

void MediatedVideo::finishedVideo(VideoResult result) {
    // Taken out first, since the callback may ask for the next video.
    const VideoType type = std::exchange(playingVideoType, VideoType::VIDEO_TYPE_INIT);
    const VideoCallback callback = std::exchange(videoFinishedCallback, nullptr);
    _isPlayingVideo = false;
    main.adManager->_videoEnd();
    if (callback) callback(result);
    // Uses the saved type, since the callback may have begun another video. With no video under
    // way the type is VIDEO_TYPE_INIT, and nothing is requested.
    requestLoad(type);
    afterVideo();
}

}  // namespace pellimo

/*
 * Runs the steps from offer to reward: `offer` stores the reward and opens the confirmation,
 * `play_loop` picks up the press on it, and the video's callback hands the reward out.
 */
#include "pop/VideoUnlock.h"

#include "ads/VideoRewardBase.h"
#include "frame/Main.h"
#include "pop/KaihoPop.h"
#include "pop/NoAdPop.h"

namespace pellimo {

VideoUnlock::VideoUnlock(Main& main, Container& popDummy, std::function<void()> onUnlocked)
    : main_(main),
      popupManager(main, popDummy),
      kaihoPop(popupManager.regist<KaihoPop>()),
      onUnlocked_(std::move(onUnlocked)) {
    popupManager.regist<NoAdPop>();
    popupManager._init();
}

void VideoUnlock::offer(Reward reward) {
    reward_ = std::move(reward);
    popupManager.openPopUp<KaihoPop>();
}

void VideoUnlock::play_loop() {
    popupManager.play_loop();
    if (kaihoPop.visible()) kaihoPop.play_loop();
    // Taking the flag clears it, so that one press starts one video or opens one notice.
    if (!std::exchange(kaihoPop.adFlg, false)) return;
    if (main_.videoRewards->isAdAvailable()) return playVideo();
    kaihoPop._close();
    popupManager.openPopUp<NoAdPop>();
}

void VideoUnlock::playVideo() {
    // The guard covers only the popup's part: `unlocked` is skipped once this object is gone,
    // while the reward still runs.
    auto show = lifetime_.guard([this] { unlocked(); });
    // The reward is copied: by the end of the video another may be on offer, or this object gone.
    const auto adCallBack = [reward = reward_, show](VideoResult result) mutable {
        if (result != VideoResult::VIDEO_FINISHED) return;
        reward();
        // Comes after the reward, so that `onUnlocked_` already finds it stored.
        show();
    };
    main_.videoRewards->playAd(adCallBack);
}

void VideoUnlock::unlocked() {
    kaihoPop.changeAdBtnEnabled(true);
    if (kaihoPop._isActive()) kaihoPop._close();
    onUnlocked_();
}

}  // namespace pellimo

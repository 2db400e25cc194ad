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

bool VideoUnlock::play_loop() {
    popupManager.play_loop();
    if (kaihoPop.visible()) kaihoPop.play_loop();
    if (!std::exchange(kaihoPop.adFlg, false)) return true;
    if (main_.videoRewards->isAdAvailable()) {
        playVideo();
        return true;
    }
    kaihoPop._close();
    popupManager.openPopUp<NoAdPop>();
    return false;
}

void VideoUnlock::playVideo() {
    // The reward is copied: by the end of the video another may be on offer, or this object gone.
    main_.videoRewards->playAd(
        [reward = reward_, show = lifetime_.guard([this] { unlocked(); })](VideoResult result) mutable {
            if (result != VideoResult::VIDEO_FINISHED) return;
            reward();
            show();
        });
}

void VideoUnlock::unlocked() {
    if (kaihoPop._isActive()) kaihoPop._close();
    onUnlocked_();
}

}  // namespace pellimo

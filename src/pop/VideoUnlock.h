#pragma once

#include <functional>

#include "frame/PopUpManager.h"
#include "platform/Lifetime.h"

namespace pellimo {

class KaihoPop;

/// Trades a rewarded video for a hint: the confirmation, the video, and the notice that none is ready.
/// A hint popup keeps one over its `popDummy` and steps it while it is open.
class VideoUnlock {
public:
    /// Stores what the player has earned. It runs even if the popup has gone by the end of the video, so
    /// it captures `Main&` and values, never the popup.
    using Reward = std::function<void()>;

    /// `onUnlocked` follows a reward, but only while this object exists.
    VideoUnlock(Main& main, Container& popDummy, std::function<void()> onUnlocked);

    /// Opens the confirmation.
    void offer(Reward reward);
    void play_loop();

private:
    void playVideo();
    void unlocked();

    Main& main_;
    PopUpManager popupManager;
    KaihoPop& kaihoPop;
    std::function<void()> onUnlocked_;
    Reward reward_;
    Lifetime lifetime_;
};

}  // namespace pellimo

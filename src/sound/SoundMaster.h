#pragma once

#include <memory>
#include <string_view>

#include "platform/Signal.h"

namespace pellimo {

class Main;
class MySoundManager;

/// Plays the game's effects and music by name. A name that is not in the sound table plays nothing, and
/// while the app is suspended only the two pauses (`chudan...`) do anything.
class SoundMaster {
public:
    static constexpr int kFadeMilliseconds = 1000;

    explicit SoundMaster(Main& main);
    ~SoundMaster();

    /// An effect that is still sounding starts again.
    void playSE(std::string_view name);
    void stopSE(std::string_view name);
    void stopSEAll();
    void chudanSEAll();
    void rePlaySEAll();
    void volOffSE();
    void volOnSE();

    /// The track that is current already is left as it is.
    void playBGM(std::string_view name);
    void playFadeBGM(std::string_view name, int milliseconds = kFadeMilliseconds);
    void stopBGM();
    void stopFadeBGM(int milliseconds = kFadeMilliseconds);
    void chudanBGM();
    void rePlayBGM();
    void volOffBGM();
    void volOnBGM();

    /// Applies the two mute flags of the save store.
    void muteSet();

    const std::unique_ptr<MySoundManager> sm;

private:
    Main& main;
    Subscription fadeStep_;
};

}  // namespace pellimo

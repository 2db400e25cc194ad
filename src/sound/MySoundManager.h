#pragma once

#include <map>
#include <string_view>

#include "sound/MySound.h"

namespace pellimo {

/// The sound engine: music, of which one track is current, and effects, each on a channel of its own.
/// While the app is suspended it refuses everything but registering and pausing, and remembers nothing of it.
class MySoundManager {
public:
    /// `suspended` is the app's flag, read at every call.
    MySoundManager(Audio& audio, const Clock& clock, const bool& suspended)
        : audio_(audio), clock_(clock), suspended_(suspended) {}

    /// The entry's texts must outlive the engine. An empty or known name is ignored.
    void addSE(const SoundEntry& entry) { add(mySoundSEArr, entry); }
    void addBGM_loop(const SoundEntry& entry) { add(mySoundBGMArr, entry); }

    void playBGM(std::string_view name) { playFadeBGM(name, 0); }
    void playFadeBGM(std::string_view name, int milliseconds);
    void stopBGM();
    void stopFadeBGM(int milliseconds);
    void chudanBGM() { pause(mySoundBGMArr); }
    void rePlayBGM();

    void playSE(std::string_view name);
    void stopSE(std::string_view name);
    void stopSEAll();
    void chudanSEAll() { pause(mySoundSEArr); }
    void rePlaySEAll();

    void volOffBGM() { mute(mySoundBGMArr, true); }
    void volOnBGM() { mute(mySoundBGMArr, false); }
    void volOffSE() { mute(mySoundSEArr, true); }
    void volOnSE() { mute(mySoundSEArr, false); }

    /// Releases whatever is not sounding; what was paused can no longer be resumed.
    void no_play_del_all();
    /// The per-frame step of the fades.
    void sound_loop();

    /// At most so many effects hold their library sound; one more stops the one started longest ago.
    int cacheSEMax = 5;

private:
    using Sounds = std::map<std::string_view, MySound>;

    void add(Sounds& sounds, const SoundEntry& entry);
    /// Null for an unknown name, and while the app is suspended.
    MySound* usable(Sounds& sounds, std::string_view name) const;
    static void pause(Sounds& sounds);
    void mute(Sounds& sounds, bool muted) const;
    void makeRoomInCache();

    Audio& audio_;
    const Clock& clock_;
    const bool& suspended_;
    Sounds mySoundSEArr;
    Sounds mySoundBGMArr;
    MySound* nowBGM = nullptr;
};

}  // namespace pellimo

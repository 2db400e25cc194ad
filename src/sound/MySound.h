#pragma once

#include <memory>
#include <optional>

#include "platform/Clock.h"
#include "sound/SoundTable.h"

namespace pellimo {

class Audio;
class Sound;
class SoundChannel;

/// One registered name and its single channel. It repeats, pauses and fades by itself, and holds the
/// library sound only from a start to the next stop.
class MySound {
public:
    MySound(Audio& audio, const Clock& clock, const SoundEntry& entry);
    ~MySound();

    /// Starts from the beginning, cutting off a play that still sounds, and ends a pause; fades in over a
    /// time above 0.
    void _play(int fadeMilliseconds = 0);
    void _stop();
    /// Begins a fade-out; a sound that is not sounding stops at once.
    void _stop_fade(int milliseconds);
    /// Pauses a sound that is sounding, and resumes one that is paused.
    void _chudan();
    void _rePlay();
    /// A muted sound plays on unheard, and its fade stands still.
    void setMuted(bool muted);
    /// Takes a fade step when playback has entered a new 100 ms slot. True when that ends a fade-out,
    /// after which the owner stops the sound.
    [[nodiscard]] bool sound_loop();

    bool sounding() const { return soundChannel != nullptr; }
    bool paused() const { return chudanFlg; }
    /// When it last started, repeated or resumed.
    Milliseconds lastPlayTime() const { return lastPlayTime_; }

    /// It takes a place in the engine's effect cache; every stop gives the place up.
    bool cached = false;

private:
    struct Fade {
        double from = 0;
        double to = 0;
        bool out = false;
        int fadeLen = 0;
        int fadeCnt = 0;

        double volume() const;
    };

    void open(double position);
    void onPlaybackComplete();
    void setVolume(double volume);

    Audio& audio_;
    const Clock& clock_;
    const std::string_view SoundClass;
    const double startTime;
    const double loopStartTime;
    const int loops;
    const double defVol;

    std::shared_ptr<Sound> sound;
    std::unique_ptr<SoundChannel> soundChannel;
    double volume_ = 0;
    int loop_cnt = 0;
    bool offFlg = false;
    bool chudanFlg = false;
    int chudan_position = 0;
    std::optional<Fade> fade_;
    /// The slot of the last fade step.
    int nowPos = 0;
    Milliseconds lastPlayTime_ = 0;
};

}  // namespace pellimo

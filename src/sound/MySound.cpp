/*
 * Plays one sound through a channel whose presence is what `sounding()` means. Starts, repeats and
 * resumes all go through `open`, which loads the sound if none is held and picks the volume: 0
 * when muted, else that of a running fade, else the default. `sound_loop` moves a fade on by the
 * playback position.
 */
#include "sound/MySound.h"

#include <algorithm>
#include <cmath>

#include "platform/Audio.h"

namespace pellimo {
namespace {

constexpr int kFadeStepMilliseconds = 100;

}  // namespace

// A fade-in of 1000 ms has 10 steps; after the third, a sound with a default volume of 1 is at
// 0.3.
double MySound::Fade::volume() const {
    // A fade shorter than one step has no steps to divide its way into.
    return fadeCnt == 0 ? from : fadeCnt >= fadeLen ? to : std::lerp(from, to, double(fadeCnt) / fadeLen);
}

MySound::MySound(Audio& audio, const Clock& clock, const SoundEntry& entry)
    : audio_(audio),
      clock_(clock),
      SoundClass(entry.libraryName()),
      startTime(entry.start),
      loopStartTime(entry.loopStart),
      loops(std::max(entry.plays, 1)),
      defVol(std::min(entry.volume, VOLME_250)) {}

MySound::~MySound() = default;

void MySound::_play(int fadeMilliseconds) {
    // A fresh start ends a pause: a later resume must not send the sound back to where it was paused.
    chudanFlg = false;
    if (!offFlg) {
        nowPos = 0;
        if (fadeMilliseconds > 0)
            fade_ = Fade{.to = defVol, .fadeLen = fadeMilliseconds / kFadeStepMilliseconds};
    }
    open(loopStartTime > 0 && loop_cnt > 0 ? loopStartTime : startTime);
}

void MySound::open(double position) {
    if (!sound) sound = audio_.load(SoundClass);
    soundChannel.reset();
    volume_ = offFlg ? 0 : fade_ ? fade_->volume() : defVol;
    if (sound) soundChannel = sound->play(position, volume_, [this] { onPlaybackComplete(); });
    lastPlayTime_ = clock_.sinceStart();
}

void MySound::onPlaybackComplete() {
    // With 3 plays, the count goes to 1 and 2 with a repeat each, and at 3 the channel is dropped.
    if (++loop_cnt >= loops) {
        soundChannel.reset();
    } else {
        _play();
    }
}

void MySound::_stop() {
    soundChannel.reset();
    sound.reset();
    fade_.reset();
    loop_cnt = 0;
    chudanFlg = false;
    cached = false;
}

void MySound::_stop_fade(int milliseconds) {
    if (!sounding()) return _stop();
    fade_ = Fade{.from = volume_, .out = true, .fadeLen = milliseconds / kFadeStepMilliseconds};
}

void MySound::_chudan() {
    if (!sounding()) return;
    // The position must be read before `_stop` drops the channel. `_stop` also clears the fade and
    // the pause mark, so both are set after it.
    chudan_position = int(soundChannel->position());
    const auto fade = fade_;
    _stop();
    fade_ = fade;
    chudanFlg = true;
}

void MySound::_rePlay() {
    if (!chudanFlg) return;
    chudanFlg = false;
    open(chudan_position);
}

void MySound::setMuted(bool muted) {
    offFlg = muted;
    if (sounding()) setVolume(muted ? 0 : defVol);
}

bool MySound::sound_loop() {
    if (!sounding() || !fade_ || offFlg) return false;
    // At 250 ms the slot is 3, and it stays 3 up to 300 ms, so further frames in that time take no
    // step.
    const int slot = int(std::ceil(soundChannel->position() / kFadeStepMilliseconds));
    if (slot == nowPos) return false;
    nowPos = slot;

    const bool last = ++fade_->fadeCnt >= fade_->fadeLen;
    if (last && fade_->out) return true;
    setVolume(fade_->volume());
    if (last) fade_.reset();
    return false;
}

void MySound::setVolume(double volume) {
    volume_ = volume;
    soundChannel->setVolume(volume);
}

}  // namespace pellimo

/*
 * Keeps music and effects in two maps by name, and tests the suspended flag before it starts,
 * stops, resumes or mutes a sound. `nowBGM` points into the music map: `playFadeBGM` stops the old
 * track before it sets the new one, and `sound_loop` clears it when a fade-out has ended.
 */
#include "sound/MySoundManager.h"

namespace pellimo {

void MySoundManager::add(Sounds& sounds, const SoundEntry& entry) {
    // Each sound is built in its own map node, which does not move when others are added, so
    // `nowBGM` stays valid.
    if (!entry.name.empty()) sounds.try_emplace(entry.name, audio_, clock_, entry);
}

MySound* MySoundManager::usable(Sounds& sounds, std::string_view name) const {
    const auto found = sounds.find(name);
    return suspended_ || found == sounds.end() ? nullptr : &found->second;
}

void MySoundManager::playFadeBGM(std::string_view name, int milliseconds) {
    MySound* track = usable(mySoundBGMArr, name);
    if (!track || track == nowBGM) return;
    stopBGM();
    nowBGM = track;
    track->_play(milliseconds);
}

void MySoundManager::stopBGM() {
    if (suspended_ || !nowBGM) return;
    nowBGM->_stop();
    nowBGM = nullptr;
}

void MySoundManager::stopFadeBGM(int milliseconds) {
    if (!suspended_ && nowBGM) nowBGM->_stop_fade(milliseconds);
}

void MySoundManager::rePlayBGM() {
    if (!suspended_ && nowBGM) nowBGM->_rePlay();
}

void MySoundManager::sound_loop() {
    if (!suspended_ && nowBGM && nowBGM->sound_loop()) stopBGM();
}

void MySoundManager::playSE(std::string_view name) {
    MySound* effect = usable(mySoundSEArr, name);
    if (!effect) return;
    // An effect that has its place already takes no second one, so nothing is stopped for it.
    if (!effect->cached) makeRoomInCache();
    effect->_play();
    effect->cached = true;
}

void MySoundManager::makeRoomInCache() {
    int count = 0;
    MySound* oldest = nullptr;
    for (auto& [name, effect] : mySoundSEArr) {
        if (!effect.cached) continue;
        ++count;
        if (!oldest || effect.lastPlayTime() < oldest->lastPlayTime()) oldest = &effect;
    }
    // With a limit of 10 and ten cached effects the oldest is stopped, which leaves nine and room
    // for the one about to start.
    if (oldest && count >= cacheSEMax) oldest->_stop();
}

void MySoundManager::stopSE(std::string_view name) {
    if (MySound* effect = usable(mySoundSEArr, name)) effect->_stop();
}

void MySoundManager::stopSEAll() {
    if (suspended_) return;
    for (auto& [name, effect] : mySoundSEArr) effect._stop();
}

void MySoundManager::rePlaySEAll() {
    if (suspended_) return;
    for (auto& [name, effect] : mySoundSEArr) effect._rePlay();
}

void MySoundManager::pause(Sounds& sounds) {
    for (auto& [name, sound] : sounds) {
        if (sound.sounding()) {
            // A sound that was paused before falls through both cases, because `_stop` would lose
            // its position.
            sound._chudan();
        } else if (!sound.paused()) {
            sound._stop();
        }
    }
}

void MySoundManager::mute(Sounds& sounds, bool muted) const {
    if (suspended_) return;
    for (auto& [name, sound] : sounds) sound.setMuted(muted);
}

void MySoundManager::no_play_del_all() {
    if (suspended_) return;
    for (Sounds* sounds : {&mySoundBGMArr, &mySoundSEArr}) {
        for (auto& [name, sound] : *sounds) {
            if (!sound.sounding()) sound._stop();
        }
    }
}

}  // namespace pellimo

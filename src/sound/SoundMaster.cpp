/*
 * Ties the sound engine to the app: the constructor gives it the audio, the clock and the
 * suspended flag, fills it from the two sound tables and steps its fades on the display's frames.
 * Apart from `muteSet`, the methods pass their arguments straight on, so the rules of playing are
 * kept in the engine.
 */
#include "sound/SoundMaster.h"

#include "frame/Main.h"
#include "platform/display/Display.h"
#include "save/MySqlLite.h"
#include "sound/MySoundManager.h"

namespace pellimo {
namespace {

constexpr int kCachedEffects = 10;

}  // namespace

// `sm` is declared before `fadeStep_`, so on destruction the frame subscription goes first and
// cannot call an engine that is gone.
SoundMaster::SoundMaster(Main& main)
    : sm(std::make_unique<MySoundManager>(main.platform.audio, main.platform.clock, main.chudanFlg)),
      main(main),
      fadeStep_(main.platform.display.enterFrame.connect([this] { sm->sound_loop(); })) {
    sm->cacheSEMax = kCachedEffects;
    for (const SoundEntry& effect : effectTable()) sm->addSE(effect);
    for (const SoundEntry& track : musicTable()) sm->addBGM_loop(track);
}

// Stands here because deleting `sm` needs the whole type, which the header only declares.
SoundMaster::~SoundMaster() = default;

void SoundMaster::muteSet() {
    main.so->data["bgmNg"].toInt() == 1 ? volOffBGM() : volOnBGM();
    main.so->data["seNg"].toInt() == 1 ? volOffSE() : volOnSE();
}

void SoundMaster::playSE(std::string_view name) {
    sm->playSE(name);
}

void SoundMaster::stopSE(std::string_view name) {
    sm->stopSE(name);
}

void SoundMaster::playBGM(std::string_view name) {
    sm->playBGM(name);
}

void SoundMaster::playFadeBGM(std::string_view name, int milliseconds) {
    sm->playFadeBGM(name, milliseconds);
}

void SoundMaster::stopFadeBGM(int milliseconds) {
    sm->stopFadeBGM(milliseconds);
}

void SoundMaster::stopBGM() {
    sm->stopBGM();
}

void SoundMaster::chudanBGM() {
    sm->chudanBGM();
}

void SoundMaster::rePlayBGM() {
    sm->rePlayBGM();
}

void SoundMaster::volOffBGM() {
    sm->volOffBGM();
}

void SoundMaster::volOnBGM() {
    sm->volOnBGM();
}

void SoundMaster::stopSEAll() {
    sm->stopSEAll();
}

void SoundMaster::chudanSEAll() {
    sm->chudanSEAll();
}

void SoundMaster::rePlaySEAll() {
    sm->rePlaySEAll();
}

void SoundMaster::volOffSE() {
    sm->volOffSE();
}

void SoundMaster::volOnSE() {
    sm->volOnSE();
}

}  // namespace pellimo

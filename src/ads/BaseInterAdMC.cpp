/*
 * Shows an advert overlay, either on request or after a stretch of frames without a touch.
 * startDisp and startHouchiDisp both go through open, and houtiDisp remembers which kind is up, so
 * that closing knows whether to resume the music. The idle count, its limit and its switch live in
 * AdManager, while step advances the count once a frame and touch listeners set it back to zero.
 * _ini has to run before a display, because open uses the page, the placeholder and the close
 * button unchecked.
 */
#include "ads/BaseInterAdMC.h"

#include "ads/AdManager.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "platform/display/Display.h"
#include "sound/SoundMaster.h"

namespace pellimo {

namespace {

constexpr int kOrdinaryFrame = 1;
constexpr int kIdleFrame = 2;

}  // namespace

BaseInterAdMC::BaseInterAdMC(Main& main, AdManager& adManager, std::string_view symbol)
    : MovieClip(main.platform.library, symbol), main(main), adManager(adManager) {
    stop();
    setVisible(false);
}

// Keeps pointers to both clips, so they have to outlive this object. The frame subscription comes
// last, when everything step may reach through open is set.
void BaseInterAdMC::_ini(const std::string& url, MovieClip& placeholder, MovieClip& closeButton) {
    adDummyMC = &placeholder;
    closeBtn = &closeButton;
    ad = std::make_unique<Ad>(main, adManager, url, Ad::kReloadSeconds, int(placeholder.width()),
                              int(placeholder.height()), ViewType::TYPE_ADHOUCHI);
    ad->_reload();
    ad->shurui = true;
    ad->_set_position(placeholder);
    frame_ = main.platform.display.enterFrame.connect([this] { step(); });
}

bool BaseInterAdMC::startDisp() {
    if (!adManager.sinsaCheck()) return false;
    houtiDisp = false;
    if (!dispFlg) open();
    gotoAndStop(kOrdinaryFrame);
    return true;
}

bool BaseInterAdMC::startHouchiDisp() {
    if (!adManager.sinsaCheck()) return false;
    adManager.houchiFPSCntNow = 0;
    houtiDisp = true;
    if (dispFlg) return true;
    open();
    main.soundMaster->chudanBGM();
    gotoAndStop(kIdleFrame);
    return true;
}

void BaseInterAdMC::open() {
    ad->_reload_sec_over();
    adManager._stop_jishaWall();
    adManager._stop_jishaZengamen();
    adManager._adChudanAll();
    dispFlg = true;
    setVisible(true);
    ad->_start(*adDummyMC);
    main.raise(*this);
    // Removed first, so that repeated displays don't pile up close listeners on the one button.
    main.myClickManager->removeEventListener(*closeBtn);
    main.myClickManager->addEventListener(*closeBtn, [this] { onClose(); });
    main.myClickManager->setDownMeido(*closeBtn, 0);
}

void BaseInterAdMC::onClose() {
    // Has to come before _stop, which clears houtiDisp. Called on its own, _stop neither resumes
    // the music nor brings the slots back.
    if (houtiDisp) main.soundMaster->rePlayBGM();
    _stop();
    adManager._adActiveAll();
}

void BaseInterAdMC::_stop() {
    // Makes a second call harmless: the manager hears of one end for one display.
    if (!dispFlg) return;
    setVisible(false);
    ad->_stop();
    ad->_chudan();
    dispFlg = false;
    houtiDisp = false;
    adManager.houchiFPSCntNow = 0;
    adManager.wrapCallInterFunctionEnd();
}

void BaseInterAdMC::timeReset() {
    adManager.restartSpacing();
}

// The switch takes effect at once, but the touch listeners wait for applyChange in the next step.
// Of several calls within a frame, the last one counts there.
void BaseInterAdMC::setHouchiOn(bool on) {
    adManager.houchiOn = on;
    if (!on) adManager.houchiFPSCntNow = 0;
    changeFlg = on ? Change::SwitchedOn : Change::SwitchedOff;
}

bool BaseInterAdMC::getHouchiOn() const {
    return adManager.houchiOn;
}

void BaseInterAdMC::setHouchiDispSec(int seconds) {
    // The limit is kept in frames: 60 seconds at 30 frames a second give 1800. Zero turns the idle
    // display off, since step returns on it.
    adManager.houchiFPSCntMax = seconds * main.fps;
}

void BaseInterAdMC::setChudanFukkiOn(bool on) {
    adManager.chudanFukkiOn = on;
}

bool BaseInterAdMC::getChudanFukkiOn() const {
    return adManager.chudanFukkiOn;
}

// Applies a pending switch even while the overlay is up. The early returns leave the count as it
// stands, so it goes on from there afterwards. With a limit of 1800, the 1800th counted frame
// opens the overlay, and the manager is told once it is up.
void BaseInterAdMC::step() {
    if (main.chudanFlg) return;
    applyChange();
    if (dispFlg || adManager.houchiFPSCntMax == 0 || !adManager.houchiOn) return;
    if (!adManager.sinsaCheck() || adManager._is_disp_jishaZengamen()) return;
    if (++adManager.houchiFPSCntNow >= adManager.houchiFPSCntMax && startHouchiDisp()) {
        adManager.warapCallInterFunctionStart(false, InterReason::Idle);
    }
}

void BaseInterAdMC::applyChange() {
    // Taken out and cleared in one go, so a change is acted on once. The field starts as
    // SwitchedOn, which makes the first step install the touch listeners without a call of
    // setHouchiOn.
    const Change change = std::exchange(changeFlg, Change::None);
    if (change == Change::None) return;
    const auto restartCount = [this] { adManager.houchiFPSCntNow = 0; };
    restartCount();
    if (change == Change::SwitchedOff) return;
    main.myClickManager->removeEventListener(main);
    main.myClickManager->addEventListenerDown(main, restartCount);
    main.myClickManager->addEventListenerMove(main, restartCount);
}

}  // namespace pellimo

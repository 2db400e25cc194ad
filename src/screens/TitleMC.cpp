/*
 * Runs the title as a small state machine: button callbacks only note which button was tapped, and
 * `_loop` takes that note each frame and lets the current step decide. From the waiting step the
 * start button leads to the stage select or, while the tutorial is unfinished, through a fade and
 * a pause into stage 1. After the tutorial the owner calls `tutorialSet`, `tutorialAlpha` and
 * `tutorialEnd` in that order; the steps then play the show, fade the buttons in and return to
 * waiting.
 */
#include "screens/TitleMC.h"

#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "frame/SceneController.h"
#include "frame/Tutility.h"
#include "platform/Settings.h"
#include "pop/LinePop.h"
#include "save/Pro.h"

namespace pellimo {
namespace {

constexpr double kFadePerFrame = 0.05;
constexpr double kFooterPressScale = 0.95;
constexpr double kFirstLaunchBackgroundAlpha = 0.85;
constexpr double kSecondsBeforeFirstStage = 1.5;

using Parts = std::initializer_list<MovieClip*>;

void setAlphas(Parts parts, double alpha) {
    for (auto* part : parts) part->setAlpha(alpha);
}

void addToAlphas(Parts parts, double change) {
    for (auto* part : parts) part->setAlpha(part->alpha() + change);
}

void hideAndStop(MovieClip& part) {
    part.setVisible(false);
    Tutility::_stopAllClips(part);
}

void showAndPlay(MovieClip& part) {
    part.setVisible(true);
    Tutility::_playAllClips(part);
}

}  // namespace

TitleMC::TitleMC(Main& main) : MovieClip(main.platform.library, "TitleMC"), main_(main) {
    hideAndStop(_firstAnimMC);
    if (!main.pro->getTutorialFlg()) {
        hideAndStop(_titleLogoMaeMC);
        hideAndStop(_hiTutorialMaeMC);
    }
    for (auto* part : {&_shMC, &_titleLogoMC, &_haikeiMC, &_stageHaikeiMC, &_hiTutorialMaeMC, &_firstAnimMC})
        Tutility::toEnabled(*part, false);

    popUps_.regist<LinePop>();
    popUps_._init();

    _titleLogoMC.setY(_titleLogoMC.y() - main.pro->topSa());
    footerMC.setY(footerMC.y() + main.pro->bottomSa());

    addButton(_startBtn, Button::Start, 1);
    addButton(_prBtn, Button::Privacy, kFooterPressScale);
    addButton(_lineBtn, Button::Messenger, kFooterPressScale);
}

// The callback only stores the code, so a scene change starts from `_loop` and not inside the
// touch handling. Of two taps between frames the later one counts.
void TitleMC::addButton(MovieClip& button, Button code, double pressScale) {
    main_.buttonManager->addEventListenerDownUp(
        button, [this, code] { btnFlg = code; }, pressScale);
}

void TitleMC::enableButtons(bool enabled) {
    for (auto* button : {&_startBtn, &_prBtn, &_lineBtn}) Tutility::toEnabled(*button, enabled);
}

void TitleMC::titleTutorialSet() {
    if (!main_.pro->getTutorialFlg()) return;
    hideAndStop(_shMC);
    hideAndStop(_titleLogoMC);
    _hiTutorialMaeMC.setVisible(true);
    showAndPlay(_titleLogoMaeMC);
    _haikeiMC.setAlpha(kFirstLaunchBackgroundAlpha);
}

void TitleMC::tutorialSet() {
    setVisible(true);
    Tutility::_stopAllClips(*this);
    Tutility::_playAllClips(_haikeiMC);
    // The logo is taken out by visibility and not by alpha, so `tutorialEnd` can make it opaque
    // without showing it.
    _titleLogoMC.setVisible(false);
    _shMC.setVisible(false);
    setAlphas({&_shMC, &_startBtn, &_prBtn, &_lineBtn, &_haikeiMC, &_footerHaikeiMC, &_stageHaikeiMC,
               &_titleLogoMaeMC, &_hiTutorialMaeMC, &_firstAnimMC},
              0);
    enableButtons(false);
}

// From 0, the fade-in takes about 20 calls of 0.05 to become opaque. Neither direction stops by
// itself: `fadeOut` watches the logo's alpha, and `tutorialEnd` sets the exact 1.
void TitleMC::tutorialAlpha(bool _minusFlg) {
    if (_minusFlg) {
        addToAlphas({&_shMC, &_titleLogoMaeMC, &_startBtn, &_prBtn, &_lineBtn, &_haikeiMC, &_footerHaikeiMC,
                     &_hiTutorialMaeMC},
                    -kFadePerFrame);
    } else {
        addToAlphas({&_haikeiMC, &_footerHaikeiMC, &_firstAnimMC}, kFadePerFrame);
    }
}

void TitleMC::tutorialEnd() {
    _shMC.setVisible(false);
    _titleLogoMC.setVisible(false);
    setAlphas({&_haikeiMC, &_footerHaikeiMC, &_firstAnimMC, &_shMC, &_titleLogoMC}, 1);
    enter(Step::STEP_TUTO_DELAY);
}

void TitleMC::_loop() {
    popUps_.play_loop();
    // Emptied in every step, not just the waiting one, so a tap during a fade is dropped and does
    // not take effect later.
    const Button pressed = std::exchange(btnFlg, Button::None);
    switch (animStat) {
        case Step::STEP_END: break;
        case Step::STEP_TAIKI: act(pressed); break;
        case Step::STEP_KESI_DELAY: fadeOut(); break;
        case Step::STEP_DELAY: waitForFirstStage(); break;
        case Step::STEP_TUTO_DELAY: waitForFirstShow(); break;
        case Step::STEP_FIRST_ANIM: watchFirstShow(); break;
        case Step::STEP_SH_DELAY: fadeButtonsIn(); break;
    }
}

// Clearing the counter with the step makes both waits start from zero; setting `animStat` alone
// would carry an old count over.
void TitleMC::enter(Step step) {
    animStat = step;
    delayCnt = 0;
}

void TitleMC::act(Button button) {
    switch (button) {
        case Button::None: break;
        case Button::Start: start(); break;
        case Button::Privacy:
            MyUtil::webOpen(main_,
                            "http://" + main_.platform.settings.text("web_domain") + "/app_p/privacy.html");
            break;
        case Button::Messenger: popUps_.openPopUp<LinePop>(); break;
    }
}

void TitleMC::start() {
    Tutility::toEnabled(*this, false);
    if (main_.pro->getTutorialFlg()) return enter(Step::STEP_KESI_DELAY);
    // The step changes before the scene does, so a further `_loop` during the change starts
    // nothing more.
    enter(Step::STEP_END);
    main_.sceneController->toScene<SelectScene>();
}

void TitleMC::fadeOut() {
    tutorialAlpha(true);
    // The background starts at 0.85 and is gone after about 17 steps, an opaque logo after about
    // 20, so the logo marks the end.
    if (_titleLogoMaeMC.alpha() <= 0) enter(Step::STEP_DELAY);
}

void TitleMC::waitForFirstStage() {
    // At 30 frames a second the limit is 45, so the 45th call goes on to the game.
    if (++delayCnt < int(main_.fps * kSecondsBeforeFirstStage)) return;
    enter(Step::STEP_END);
    main_.pro->setStageSelectNo(1);
    main_.sceneController->toScene<GameScene>();
}

void TitleMC::waitForFirstShow() {
    if (++delayCnt < main_.fps) return;
    enter(Step::STEP_FIRST_ANIM);
    _firstAnimMC.setAlpha(1);
    showAndPlay(_firstAnimMC);
}

void TitleMC::watchFirstShow() {
    if (!_firstAnimMC.onLastFrame()) return;
    // The show's logo stays; its family makes way for the regular one, which stands in the same places.
    hideAndStop(_firstAnimMC.clip("children"));
    showAndPlay(_shMC);
    enter(Step::STEP_SH_DELAY);
}

void TitleMC::fadeButtonsIn() {
    addToAlphas({&_startBtn, &_prBtn, &_lineBtn}, kFadePerFrame);
    // The alpha has to pass 1 before the step ends; the exact 1 set below removes the overshoot.
    if (_startBtn.alpha() <= 1) return;
    enter(Step::STEP_TAIKI);
    // `tutorialSet` has stopped the start button's clip, so it is restarted here, in time with the
    // family.
    _shMC.gotoAndPlay(1);
    _startBtn.gotoAndPlay(1);
    setAlphas({&_startBtn, &_prBtn, &_lineBtn}, 1);
    enableButtons(true);
}

}  // namespace pellimo

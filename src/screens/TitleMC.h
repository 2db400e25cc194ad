#pragma once

#include "frame/PopUpManager.h"

namespace pellimo {

/// The title screen proper. Until the tutorial is finished it shows only the logo and the boy, and its start
/// button fades it out into stage 1; afterwards it shows the whole family and leads to the stage select.
///
/// The game scene lays one of its own over the finished tutorial, and hands over to it with `tutorialSet`,
/// a second of `tutorialAlpha`, `tutorialEnd`, and `_loop` from then on.
class TitleMC final : public MovieClip {
public:
    explicit TitleMC(Main& main);

    /// The per-frame step.
    void _loop();
    /// Takes on the first-launch look, if the tutorial is unfinished.
    void titleTutorialSet();

    /// Shows the clip with every part transparent and the buttons off.
    void tutorialSet();
    /// One frame of the fade-in over the stage or, with `_minusFlg`, of the first launch's fade-out.
    void tutorialAlpha(bool _minusFlg = false);
    /// Begins the first show, after which the buttons fade in.
    void tutorialEnd();

    MovieClip& footerMC = clip("footerMC");

private:
    enum class Step {
        STEP_END,
        STEP_TAIKI,
        // From the start button of the first launch to stage 1.
        STEP_KESI_DELAY,
        STEP_DELAY,
        // From the end of the tutorial to the regular title.
        STEP_TUTO_DELAY,
        STEP_FIRST_ANIM,
        STEP_SH_DELAY,
    };
    enum class Button { None, Start, Privacy, Messenger };

    void addButton(MovieClip& button, Button code, double pressScale);
    void enableButtons(bool enabled);
    void enter(Step step);
    void act(Button button);
    void start();
    void fadeOut();
    void waitForFirstStage();
    void waitForFirstShow();
    void watchFirstShow();
    void fadeButtonsIn();

    Main& main_;
    MovieClip& _haikeiMC = clip("_haikeiMC");
    MovieClip& _stageHaikeiMC = clip("_stageHaikeiMC");
    MovieClip& _footerHaikeiMC = clip("_footerHaikeiMC");
    MovieClip& _shMC = clip("_shMC");
    MovieClip& _titleLogoMC = clip("_titleLogoMC");
    MovieClip& _titleLogoMaeMC = clip("_titleLogoMaeMC");
    MovieClip& _hiTutorialMaeMC = clip("_hiTutorialMaeMC");
    MovieClip& _firstAnimMC = clip("_firstAnimMC");
    MovieClip& _startBtn = clip("_startBtn");
    MovieClip& _prBtn = footerMC.clip("_prBtn");
    MovieClip& _lineBtn = footerMC.clip("_lineBtn");
    PopUpManager popUps_{main_, *this};

    Step animStat = Step::STEP_TAIKI;
    int delayCnt = 0;
    Button btnFlg = Button::None;
};

}  // namespace pellimo

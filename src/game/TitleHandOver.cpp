/*
 * Builds the title screen on the first step that finds a tutorial state set, then moves that state
 * onward: PrepareTitle falls back to None with the hidden screen kept, FadeInTitle leads to
 * RunTitle, and RunTitle drives the screen's own loop.
 */
#include "game/TitleHandOver.h"

#include "frame/Main.h"
#include "frame/Tutility.h"
#include "game/STAGE_BASE.h"
#include "screens/TitleMC.h"

namespace pellimo {

void TitleHandOver::step(STAGE_BASE& stage) {
    if (stage.tutorialStat == TutorialStat::None) return;
    if (!titleMC) prepare();
    switch (stage.tutorialStat) {
        case TutorialStat::None:
        case TutorialStat::PrepareTitle: stage.tutorialStat = TutorialStat::None; break;
        case TutorialStat::FadeInTitle:
            if (fadeIn()) stage.tutorialStat = TutorialStat::RunTitle;
            break;
        case TutorialStat::RunTitle: titleMC->_loop(); break;
    }
}

void TitleHandOver::prepare() {
    titleMC = &scene_.add<TitleMC>(main_);
    titleMC->setVisible(false);
    Tutility::_stopAllClips(*titleMC);
}

bool TitleHandOver::fadeIn() {
    if (delayCnt == 0) titleMC->tutorialSet();
    titleMC->tutorialAlpha();
    // At 30 frames per second the fade takes 30 calls: tutorialSet() runs in the first and
    // tutorialEnd() in the last.
    if (++delayCnt < main_.fps) return false;
    titleMC->tutorialEnd();
    return true;
}

}  // namespace pellimo

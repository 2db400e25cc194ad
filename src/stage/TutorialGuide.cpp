/*
 * Moves through the states in tutorialObiStat: step marks a band as shown once it has come in,
 * touch dismisses it, and step then counts idle steps until a finger is due. While tutorialMC is
 * set a band is still coming in, and no idle steps are counted.
 */
#include "stage/TutorialGuide.h"

#include <array>

#include "frame/Tutility.h"
#include "platform/display/MovieClip.h"

namespace pellimo {
namespace {

constexpr int kSecondsOfPatience = 5;
/// A band that has come this far is fully on show.
constexpr int kBandRestFrame = 10;
/// In the room's coordinates, by the number of cushions moved.
constexpr std::array<Point, 3> kFingerPlaces{{{905, 288}, {840, 288}, {867, 306}}};

void hide(MovieClip& clip) {
    clip.setVisible(false);
    Tutility::_stopAllClips(clip);
}

// Rewinds only a hidden clip, so repeated calls do not restart one on show.
void bringOut(MovieClip& clip) {
    if (!clip.visible()) clip.gotoAndStop(1);
    clip.setVisible(true);
    Tutility::_playAllClips(clip);
}

}  // namespace

// Clips holds references, so the clips must outlive the guide. At 30 fps patience_ is 150 steps.
TutorialGuide::TutorialGuide(Clips clips, int fps) : clips_(clips), patience_(fps * kSecondsOfPatience) {}

void TutorialGuide::explainTapping() {
    bringIn(clips_.tutorial1MC);
}

void TutorialGuide::explainDragging() {
    hide(clips_.tutorial1MC);
    hideFingers();
    bringIn(clips_.tutorial2MC);
}

void TutorialGuide::bringIn(MovieClip& band) {
    tutorialMC = &band;
    Tutility::_playAllClips(band);
}

void TutorialGuide::finish() {
    hide(clips_.tutorial2MC);
    hideFingers();
}

void TutorialGuide::step() {
    if (tutorialMC) {
        // Without this label in its clip, a band would count as coming in for ever.
        if (tutorialMC->currentLabel() != "anim_end") return;
        tutorialObiStat = tutorialMC == &clips_.tutorial1MC ? Band::TapShown : Band::DragShown;
        tutorialMC = nullptr;
    } else if (tutorialObiStat == Band::TapRead && ++tutorialNoTouchCnt >= patience_) {
        // The count is not reset here, so this repeats on each idle step until hideFingers clears
        // it.
        bringOut(clips_.tutorialFinger1MC);
    } else if (tutorialObiStat == Band::DragRead && ++tutorialNoTouchCnt >= patience_) {
        tutorialNoTouchCnt = 0;
        bringOut(clips_.tutorialFinger2MC);
    }
}

void TutorialGuide::touch() {
    switch (tutorialObiStat) {
        case Band::TapShown: return dismiss(clips_.tutorial1MC, Band::TapRead);
        case Band::DragShown: return dismiss(clips_.tutorial2MC, Band::DragRead);
        case Band::DragRead: return hideFingers();
        case Band::None:
        case Band::TapRead: return;
    }
}

void TutorialGuide::dismiss(MovieClip& band, Band next) {
    // A touch that comes too early changes nothing, and the band waits for another.
    if (band.currentFrame() < kBandRestFrame) return;
    Tutility::_playAllClips(band);
    tutorialObiStat = next;
    hideFingers();
}

void TutorialGuide::hideFingers() {
    tutorialNoTouchCnt = 0;
    hide(clips_.tutorialFinger1MC);
    hide(clips_.tutorialFinger2MC);
}

bool TutorialGuide::pointsAtCushion() const {
    return clips_.tutorialFinger1MC.visible();
}

void TutorialGuide::push() {
    hide(clips_.tutorialFinger1MC);
    bringOut(clips_.tutorialFingerPush1MC);
}

// Takes 0 to 2, the indexes of kFingerPlaces; 1 puts both fingers at (840, 288). hideFingers also
// restarts the wait.
void TutorialGuide::nextTutorialCushionStep(int cushionsMoved) {
    const Point place = kFingerPlaces[std::size_t(cushionsMoved)];
    clips_.tutorialFinger1MC.setPosition(place);
    clips_.tutorialFingerPush1MC.setPosition(place);
    hideFingers();
}

}  // namespace pellimo

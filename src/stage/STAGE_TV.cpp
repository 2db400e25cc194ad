/*
 * Plays a scene in which two cushions are cleared away, the remote under them is handed to the
 * boy, and the television changes channel until the hero programme brings the cheering. playStep
 * picks the handler for animStat, and a handler moves the play on by changing animStat or by
 * swapping the clips that later steps test. Taps and drops work on the same state. In the
 * tutorial, isTutorial_ sends the play through guide_ and the pushing finger, and it ends by
 * handing over to the title instead of going to a result.
 */
#include "stage/STAGE_TV.h"

#include "frame/Main.h"
#include "frame/Tutility.h"
#include "save/Pro.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

/// The door is heard after the second cheer, and the mother comes in after the third.
constexpr int kDoorCheer = 2;
constexpr int kLastCheer = 3;
constexpr int kMusicFadeMilliseconds = 3000;
constexpr double kSecondsBeforeTitle = 2;
/// Where the boy holds out his hands for the remote.
constexpr std::string_view kAsking = "ask";

const Cue kCues[] = {
    {"SE_TANA"},   {"SE_CUSHION"}, {"SE_CHANNEL"},    {"SE_BON"},
    {"SE_SYAKIN"}, {"SE_PYUI"},    {"SE_DOOR2_OPEN"}, {"BGM_HERO"},
};

}  // namespace

// The guide is given tutorialFingerPush1MC, the same clip that fingerPushes watches. The header
// must keep declaring it ahead of guide_, because members are initialised in the order of their
// declaration.
STAGE_TV::STAGE_TV(Main& main)
    : ComicStage(main, "TV", kCues),
      isTutorial_(main.pro->getTutorialFlg()),
      guide_({.tutorial1MC = actor(room("_tutorial1MC"), Hidden),
              .tutorial2MC = actor(room("_tutorial2MC"), Hidden),
              .tutorialFinger1MC = actor(room("_tutorialFinger1MC"), Hidden),
              .tutorialFinger2MC = actor(room("_tutorialFinger2MC"), Hidden),
              .tutorialFingerPush1MC = tutorialFingerPush1MC},
             main.fps) {}

void STAGE_TV::_start() {
    tanaTVMC.clip("hidariAke").setVisible(false);
    tanaTVMC.clip("migiAke").setVisible(false);
    onTap(clip(room("_leftTanaHitAreaMC")), [this] { onLeftTana(); });
    onTap(clip(room("_rightTanaHitAreaMC")), [this] { onRightTana(); });
    onTap(cushion1HitAreaMC, [this] { onCussion1(); });
    onTap(cushion2HitAreaMC, [this] { onCussion2(); });
    onTap(rimoconHitAreaMC, [this] { onRemocon(); });
    onDrop(ITEM_NO_REMOCON, hiFirstMC, [this] { giveRemoteToBoy(); });
    changeAnimStat(STEP_START);
    // endIntro waits for this last frame, so a skipped intro leaves STEP_START by the same way as
    // one that has played.
    if (skipsIntro()) haikeiAnimMC.gotoAndStop(haikeiAnimMC.totalFrames());
}

// Offered to anything but the boy, the remote comes back, and he holds out his hands for it.
void STAGE_TV::missed(const ItemMC& /*item*/) {
    tutorialTouch();
    hiFirstMC.gotoAndPlay(kAsking);
}

void STAGE_TV::resultDisp() {
    hide(clip(room("_tvMC")), tanaTVMC, heroMC, yakyuMC, newsMC);
}

void STAGE_TV::playStep() {
    switch (animStat) {
        case STEP_START: return endIntro();
        case STEP_OPEN_POP: return awaitTutorialCard();
        case STEP_TAIKI: return guide_.step();
        case STEP_TUTO_CUSHION1: return fingerPushes(1);
        case STEP_TUTO_CUSHION2: return fingerPushes(2);
        case STEP_CLEAR: return watchTelevision();
        case STEP_TUTORIAL_END: return handOverToTitle();
    }
}

void STAGE_TV::toggleDoor(const std::string& side) {
    tutorialTouch();
    soundContorol("SE_TANA");
    // The visibility of the open leaf is the whole state of a door. With "hidari" shut, hidariAke
    // is hidden, so hidariShime is hidden too and hidariAke then shown; the next tap swaps them
    // back. The shut leaf must be set first, while the old state can still be read.
    MovieClip& open = tanaTVMC.clip(side + "Ake");
    tanaTVMC.clip(side + "Shime").setVisible(open.visible());
    open.setVisible(!open.visible());
}

void STAGE_TV::onCushion(int cushion) {
    if (cushion == 1) tutorialTouch();
    (cushion == 1 ? cushion1HitAreaMC : cushion2HitAreaMC).setVisible(false);
    // While the guide points at a cushion, the tap only starts the finger, and fingerPushes moves
    // the cushion later. takesTaps is false until that step returns to STEP_TAIKI.
    if (guide_.pointsAtCushion()) {
        changeAnimStat(cushion == 1 ? STEP_TUTO_CUSHION1 : STEP_TUTO_CUSHION2);
        guide_.push();
    } else {
        guide_.nextTutorialCushionStep(cushion);
        moveCushion(cushion);
    }
}

// Uncovers the next thing to tap: the first cushion gives access to the second, and the second to
// the remote.
void STAGE_TV::moveCushion(int cushion) {
    MovieClip& moved = cushion == 1 ? cushion1MC : cushion2MC;
    playAll(moved);
    Tutility::toEnabled(moved, false);
    soundContorol("SE_CUSHION");
    (cushion == 1 ? cushion2HitAreaMC : rimoconHitAreaMC).setVisible(true);
}

void STAGE_TV::onRemocon() {
    tutorialTouch();
    // The remote's hit area appears as soon as the second cushion starts to move, so a tap before
    // the cushion has come to its last frame is ignored.
    if (!cushion2MC.onLastFrame()) return;
    pickUp(ITEM_NO_REMOCON, remoconMC, rimoconHitAreaMC);
    if (isTutorial_) guide_.explainDragging();
}

void STAGE_TV::giveRemoteToBoy() {
    soundContorol("SE_PYUI");
    changeAnimStat(STEP_CLEAR);
    change(hiFirstMC, hiOhMC);
    guide_.finish();
    if (isTutorial_) tutorialStat = TutorialStat::PrepareTitle;
}

void STAGE_TV::endIntro() {
    if (!haikeiAnimMC.onLastFrame()) return;
    tutorialPopFlg = isTutorial_;
    changeAnimStat(isTutorial_ ? int(STEP_OPEN_POP) : STEP_TAIKI);
}

void STAGE_TV::awaitTutorialCard() {
    // Reading the flag also clears it, so one start signal is used once.
    if (!std::exchange(tutorialStartFlg, false)) return;
    guide_.explainTapping();
    changeAnimStat(STEP_TAIKI);
}

void STAGE_TV::fingerPushes(int cushion) {
    if (passes(tutorialFingerPush1MC, "push")) {
        moveCushion(cushion);
    } else if (tutorialFingerPush1MC.onLastFrame()) {
        hide(tutorialFingerPush1MC);
        guide_.nextTutorialCushionStep(cushion);
        changeAnimStat(STEP_TAIKI);
    }
}

// At most one branch runs in a step, and the order matters: each condition relies on the clips
// that the earlier branches have swapped in.
void STAGE_TV::watchTelevision() {
    if (finished(hiOhMC)) {
        change(hiOhMC, hiRemoconGetMC);
        change(maFirstMC, maRemoconGetMC);
    } else if (bangumiStep != Programme::Hero && hiRemoconGetMC.onLastFrame()) {
        changeChannel();
    } else if (passes(heroMC, "SE_BON")) {
        soundContorol("SE_BON");
    } else if (passes(heroMC, "ANIM_NIKKORI")) {
        change(hiRemoconGetMC, hiNikkoriMC);
        change(maRemoconGetMC, maNikkoriMC);
        soundContorol("SE_SYAKIN");
        soundContorol("BGM_HERO");
    } else if (passes(heroMC, "ANIM_GOKIGEN")) {
        hide(hiNikkoriMC, maNikkoriMC);
        show(clearMC);
    } else if (gokigenCount < kLastCheer && clearMC.onLastFrame()) {
        sendMotherIn();
    } else if (passes(motherClearMC, "clear")) {
        motherSeesThem();
    } else if (motherClearMC.onLastFrame()) {
        // The sticker came with the tutorial, which everybody has finished before this can happen.
        gotoResult(EndTag::CLEAR);
    }
}

// Runs each time hiRemoconGetMC reaches its last frame: the first time turns News to Baseball, the
// second Baseball to Hero. After that the caller's check on bangumiStep keeps it from being
// called.
void STAGE_TV::changeChannel() {
    soundContorol("SE_CHANNEL");
    if (bangumiStep == Programme::News) {
        bangumiStep = Programme::Baseball;
        change(newsMC, yakyuMC);
    } else {
        bangumiStep = Programme::Hero;
        change(yakyuMC, heroMC);
        hiRemoconGetMC.stop();
    }
}

void STAGE_TV::sendMotherIn() {
    // When the count reaches 3, the caller's test against kLastCheer fails, which lets the
    // branches for motherClearMC have their turn.
    if (++gokigenCount == kDoorCheer) soundContorol("SE_DOOR2_OPEN");
    if (gokigenCount == kLastCheer) show(motherClearMC);
}

void STAGE_TV::motherSeesThem() {
    // Outside the tutorial the step stays STEP_CLEAR, so watchTelevision can go on to the result.
    // In the tutorial the change of step below means that gotoResult is not reached.
    if (!isTutorial_) return soundContorol(kClearCue);
    main.soundMaster->stopFadeBGM(kMusicFadeMilliseconds);
    main.pro->setStickerStatGameScene(kHeroTime);
    main.pro->tutorialEnd();
    changeAnimStat(STEP_TUTORIAL_END);
}

void STAGE_TV::handOverToTitle() {
    if (!waited(kSecondsBeforeTitle)) return;
    main.soundMaster->playBGM("BGM_MAIN");
    tutorialStat = TutorialStat::FadeInTitle;
    changeAnimStat(STEP_END);
}

}  // namespace pellimo

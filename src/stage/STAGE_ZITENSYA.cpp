/*
 * Runs a timing puzzle as a small state machine: taps swap the father between holding the bike,
 * dropping back and coming forward again, and playStep() moves the current step on by reading the
 * frames and labels of the clips. The clip that shows the father is itself part of the state,
 * since a visible fatherFirstMC means that he holds the bike. hiStep remembers whether the boy
 * still wobbles, and it decides whether a fade-out that runs to its end brings the fall or the
 * clear. A look back while the father is away brings the scolding instead.
 */
#include "stage/STAGE_ZITENSYA.h"

namespace pellimo {
namespace {

/// The first and the last frame of the look-back clip on which the boy can see his father.
constexpr int chkFatherFrame[] = {83, 120};
/// The frame of the come-back clip on which the father has arrived for his scolding.
constexpr int CHK_FATHER_BACK = 48;

/// Repeats until it is stopped.
constexpr std::string_view kRideSound = "SE_ZITENSYA";

const Cue kCues[] = {
    {"SE_GACHA"},
    {"SE_BRAKE"},
    {kRideSound},
    {"SE_GAAN"},
    {"SE_ACHI"},
    {"SE_MANUKE"},
    {"SE_ZITENSYA_BELL", {kRideSound}},
    {"SE_PAKU"},
    {"SE_PAKU_2", {"SE_PAKU"}},
};

}  // namespace

STAGE_ZITENSYA::STAGE_ZITENSYA(Main& main) : ComicStage(main, "ZITENSYA", kCues) {}

void STAGE_ZITENSYA::_start() {
    onTap(fatherHitAreaMC, [this] { onFather(); });
    onTap(fatherFadeOutMC, [this] { onComeBack(); });
    fatherComebackMC.clip("_bad").setVisible(false);
    if (skipsIntro()) startPlayMC();
}

void STAGE_ZITENSYA::startPlayMC() {
    soundContorol(kRideSound);
    // After a tap through the title card onFather() has left this clip stopped, and here it is set
    // going. Without such a tap it is hidden, and the ride sound starts alone.
    if (fatherFadeOutMC.visible()) playAll(fatherFadeOutMC);
}

void STAGE_ZITENSYA::playStep() {
    switch (animStat) {
        case STEP_TAIKI: return boyRides();
        case STEP_COMEBACK: return fatherComesBack();
        case STEP_BAD_KOKERU: return boyFalls();
        case STEP_BAD_OKORU: return boyScolds();
        case STEP_CLEAR: return boyRidesAlone();
    }
}

void STAGE_ZITENSYA::onFather() {
    if (!fatherHitAreaMC.visible()) return;
    // The area stays hidden until fatherComesBack() has put the father back at the bike, so he
    // cannot let go twice in one round.
    fatherHitAreaMC.setVisible(false);
    fatherFadeOutMC.gotoAndStop(1);
    change(fatherFirstMC, fatherFadeOutMC);
    // A tap through the title card lets go, but he sets off only when the card is gone and he can be seen.
    if (!playStartAnim) stopAll(fatherFadeOutMC);
}

void STAGE_ZITENSYA::onComeBack() {
    // Taps are also taken during STEP_COMEBACK, so the step is checked before the father is turned
    // round.
    if (animStat != STEP_TAIKI) return;
    changeAnimStat(STEP_COMEBACK);
    // With a fade-out of 60 frames, a tap on frame 20 starts the come-back on frame 40: a short
    // absence leaves a short way back.
    turnFatherRound(mirroredFrame());
    playAll(fatherComebackMC);
}

void STAGE_ZITENSYA::boyRides() {
    listenTo(hiBikeUeHurimukiMC);
    // The boy straightens up only while his father holds the bike. If the father lets go earlier,
    // hiStep stays on Wobbling, and the fade-out ends in a fall unless he is called back in time.
    if (hiStep == Riding::Wobbling && fatherFirstMC.visible() && hiHurahuraMC.onLastFrame()) straightenUp();
    // The look is tested before the end of the fade-out, so a father seen on its last frame brings
    // the anger and not the clear.
    if (seesFatherAway()) {
        startAnger();
    } else if (fatherFadeOutMC.onLastFrame()) {
        hiStep == Riding::Wobbling ? startFall() : startClear();
    }
}

void STAGE_ZITENSYA::fatherComesBack() {
    listenTo(hiBikeUeHurimukiMC);
    // The arrival is tested first, so a look back on that same step no longer counts against the
    // father.
    if (finished(fatherComebackMC)) {
        changeAnimStat(STEP_TAIKI);
        change(fatherComebackMC, fatherFirstMC);
        fatherHitAreaMC.setVisible(true);
    } else if (seesFatherAway()) {
        startAnger();
    }
}

void STAGE_ZITENSYA::boyFalls() {
    listenTo(hiBadKokeruMC);
    if (passes(hiBadKokeruMC, "SE_GACHA")) stopSound(kRideSound);
    if (passes(hiBadKokeruMC, "father_action")) show(fatherBadKokeruMC);
    if (hiBadKokeruMC.onLastFrame()) end(EndTag::BAD4, kFell);
}

void STAGE_ZITENSYA::boyScolds() {
    listenTo(hiBikeUeHurimukiRiaMC, hiBadOkoruMC);
    // Once the boy's clip has ended, the father plays on to frame 48 before the second scolding
    // clip takes over. From frame 20 he has 28 frames to go; from 48 or later the swap comes at
    // once.
    const bool waiting = hiBadOkoruMC.onLastFrame();
    if (finished(hiBikeUeHurimukiRiaMC)) {
        brake();
    } else if (waiting && fatherComebackMC.currentFrame() < CHK_FATHER_BACK) {
        hiBadOkoruMC.stop();
        playAll(fatherComebackMC);
    } else if (waiting && !hiBadOkoru2MC.visible()) {
        change(hiBadOkoruMC, hiBadOkoru2MC);
        stopAll(fatherComebackMC);
    } else if (passes(hiBadOkoru2MC, "okoru")) {
        soundContorol("SE_MANUKE");
        hiBikeMC.setVisible(true);
    } else if (fatherComebackMC.visible() && passes(hiBadOkoru2MC, "bad_father")) {
        change(fatherComebackMC, fatherBadOkoruMC);
    } else if (fatherBadOkoruMC.onLastFrame()) {
        end(EndTag::BAD, kCaughtOut);
    }
}

void STAGE_ZITENSYA::boyRidesAlone() {
    listenTo(hiBikeUeClearMC);
    if (!hiBikeUeClearMC.onLastFrame()) return;
    end(EndTag::CLEAR, kRodeAlone);
    stopSound(kRideSound);
}

void STAGE_ZITENSYA::straightenUp() {
    hiStep = Riding::Straight;
    hide(hiHurahuraMC);
    show(hiBikeShitaMassuguMC, hiBikeUeHurimukiMC);
    // Only the wheels and legs go round: the bike's own timeline belongs to the good ending.
    hiBikeShitaMassuguMC.gotoAndStop(1);
}

void STAGE_ZITENSYA::startFall() {
    changeAnimStat(STEP_BAD_KOKERU);
    change(hiHurahuraMC, hiBadKokeruMC);
    stopScenery();
}

void STAGE_ZITENSYA::startAnger() {
    soundContorol("SE_ACHI");
    changeAnimStat(STEP_BAD_OKORU);
    change(hiBikeUeHurimukiMC, hiBikeUeHurimukiRiaMC);
    // The father freezes on the frame where he was seen, and brake() reads that frame later to
    // place him.
    fatherComebackMC.stop();
    fatherFadeOutMC.stop();
}

void STAGE_ZITENSYA::startClear() {
    changeAnimStat(STEP_CLEAR);
    hide(fatherFadeOutMC);
    change(hiBikeUeHurimukiMC, hiBikeUeClearMC);
    playAll(hiBikeShitaMassuguMC);
}

void STAGE_ZITENSYA::brake() {
    stopSound(kRideSound);
    stopScenery();
    hide(hiBikeShitaMassuguMC);
    moveOn(hiBikeUeHurimukiRiaMC, hiBadOkoruMC);
    // Halving puts the father earlier on his way back: seen on frame 80 of the come-back clip, he
    // is set on 40 and must still play to 48.
    turnFatherRound((fatherFadeOutMC.visible() ? mirroredFrame() : fatherComebackMC.currentFrame()) / 2);
    stopAll(fatherComebackMC);
    fatherComebackMC.clip("_normal").setVisible(false);
    fatherComebackMC.clip("_bad").setVisible(true);
}

void STAGE_ZITENSYA::stopScenery() {
    stopAll(haikeiAnimTikaMC, haikeiAnimTikaKusaMC, haikeiAnimMiddleMC, haikeiAnimToiKumoMC,
            haikeiAnimToiBuildMC);
}

// Leaves the clip stopped. onComeBack() sets it playing itself, while brake() keeps it waiting for
// boyScolds().
void STAGE_ZITENSYA::turnFatherRound(int frame) {
    putAway(fatherFadeOutMC);
    fatherComebackMC.gotoAndStop(frame);
    fatherComebackMC.setVisible(true);
}

bool STAGE_ZITENSYA::chkHurimukiFather() const {
    const int frame = hiBikeUeHurimukiMC.currentFrame();
    // Both limits count: on frames 83 and 120 the father is in view, on 82 and 121 he is not.
    return frame >= chkFatherFrame[0] && frame <= chkFatherFrame[1];
}

bool STAGE_ZITENSYA::seesFatherAway() const {
    // The father counts as away while he drops back and also while he returns, because
    // fatherFirstMC is hidden in both.
    return hiStep == Riding::Straight && chkHurimukiFather() && !fatherFirstMC.visible();
}

}  // namespace pellimo

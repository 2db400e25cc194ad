/*
 * Runs a roller slide stage in which the outcome is fixed the moment the boy is sent down. Taps
 * collect items and shake the web, and drops start short work scenes that change the slide. Each
 * of those scenes sets animStat, and playStep() then calls its step method until the clip is on
 * its last frame and idle() hands control back to the player. What has been done so far is kept in
 * rollerStatus and in which clips are visible; chooseRide() reads both, and rides() plays the row
 * of rides_ that it picks.
 */
#include "stage/STAGE_SUBERI.h"

#include <algorithm>

namespace pellimo {
namespace {

/// The clear ride is held on its last frame for this many steps; the fanfare comes on the first.
constexpr int kClearHold = 4;
/// A bad ride ends on the step that finds it on its last frame.
constexpr int kBadHold = 1;

// Both labels make rides() call moveTileRight(), once each, so a ride that carries both crosses
// three screens.
constexpr std::string_view kFirstSlide = "move_tile";
constexpr std::string_view kSecondSlide = "move_tile_2";
/// Where a web ride runs into the web.
constexpr std::string_view kIntoWeb = "SE_KUMO";
/// Where a rust ride grabs the side, and lets go of it again.
constexpr std::string_view kGrabsSide = "ude";
constexpr std::string_view kLetsGo = "SE_ACHI";

// SE_KUMO and SE_ACHI are the same strings as kIntoWeb and kLetsGo, so renaming either label means
// changing the constant as well.
const Cue kCues[] = {
    {"SE_KUMO"},
    {"SE_BOUHURI"},
    {"SE_SPRAY"},
    {"SE_SUBERI"},
    {"SE_TYUPI"},
    {"SE_TSURARA"},
    {"SE_GAAN"},
    {"SE_PYUI"},
    {"SE_PYUI_2", {"SE_PYUI"}},
    {"SE_ACHI"},
    {"SE_KOKERU"},
    {"SE_FALL_PURIN"},
    {"SE_FALL_PURIN_2", {"SE_FALL_PURIN"}},
    {"SE_PAKU"},
    {"SE_NYU3"},
    {"loop", {"SE_PYUI"}},
};

}  // namespace

STAGE_SUBERI::STAGE_SUBERI(Main& main) : ComicStage(main, "SUBERI", kCues) {
    // Items are numbered from 1, so the last enumerator, 4, is also how many there are. An item
    // added after it has to take its place here.
    initItemArr(ITEM_NO_PENKIKAN);
}

void STAGE_SUBERI::_start() {
    // In the order of the tap codes.
    onTap(hiHitAreaMC, [this] { onHi(); });
    onTap(danHitAreaMC, [this] { onDan(); });
    onTap(kiHitAreaMC, [this] { onKi(); });
    onTap(sabiKanHitAreaMC, [this] { onSabiKan(); });
    onTap(penkiKanHitAreaMC, [this] { onPenkiKan(); });
    onTap(kumonosuHitAreaMC, [this] { onKumonosu(); });
    // Paint and spray share one target; the item dropped decides which scene starts. The boy's own
    // hit area likewise takes a tap to set off and a drop of the cardboard.
    onDrop(ITEM_NO_PENKIKAN, rollerHitAreaMC, [this] { paint(); });
    onDrop(ITEM_NO_SABIKAN, rollerHitAreaMC, [this] { clean(); });
    onDrop(ITEM_NO_KI, kumonosuHitAreaMC, [this] { windWebUp(); });
    onDrop(ITEM_NO_DAN, hiHitAreaMC, [this] { sitOnCardboard(); });
    changeAnimStat(STEP_START);
    moveBtnVisible(false);
    // Ends in the same state as climbsUp() does: the boy on his last frame, then idle() replacing
    // STEP_START and bringing the arrows back.
    if (skipsIntro()) {
        mcStop(hiFirstMC, hiFirstMC.totalFrames());
        idle();
    }
}

// Sitting down on the cardboard leaves animStat at STEP_TAIKI, so the running clip has to be
// tested here as well.
bool STAGE_SUBERI::isIdle() const {
    const bool sittingDown = hiDanTaikiMC.visible() && !hiDanTaikiMC.onLastFrame();
    return takesTaps() && !sittingDown;
}

void STAGE_SUBERI::playStep() {
    switch (animStat) {
        case STEP_START: return climbsUp();
        case STEP_GET_KI: return branchComesLoose();
        case STEP_PENKINURI: return paintGoesOn();
        case STEP_SABITORI: return rustComesOff();
        case STEP_KUMONOSU_ZYOKYO: return webIsWound();
        case STEP_TAIKI:
        case STEP_END: return;
        // Any step without a case above must have a row in rides_, because rideFor() dereferences
        // what it finds without testing for the end.
        default: return rides(rideFor(Step(animStat)));
    }
}

void STAGE_SUBERI::idle() {
    changeAnimStat(STEP_TAIKI);
    moveBtnVisible(true);
}

// The player.

void STAGE_SUBERI::onHi() {
    soundContorol("SE_PAKU");
    // He can set off from his first clip or once he is fully seated. While he is still sitting
    // down neither holds, and the tap gives no more than its sound.
    const bool seated = hiDanTaikiMC.visible() && hiDanTaikiMC.onLastFrame();
    if (!hiFirstMC.visible() && !seated) return;
    // The choice has to come before the hide() below: chooseRide() takes a visible hiDanTaikiMC to
    // mean that he sits on the cardboard.
    const Ride& ride = rideFor(chooseRide());
    beginEnding(ride.step);
    hide(hiFirstMC, hiDanTaikiMC);
    show(ride.clip);
}

// The web is tested first, so it decides the ride whatever the rollers are like. With cleaned
// rollers and cardboard the result is STEP_BAD_DAN_KUMO while the web hangs, and STEP_CLEAR once
// it has been wound up.
STAGE_SUBERI::Step STAGE_SUBERI::chooseRide() const {
    const bool onCardboard = hiDanTaikiMC.visible();
    if (kumonosuMC.visible()) return onCardboard ? STEP_BAD_DAN_KUMO : STEP_BAD_KUMO;
    switch (rollerStatus) {
        case kRusty: return onCardboard ? STEP_BAD_DAN_SABI : STEP_BAD_SABI;
        case kCleaned: return onCardboard ? STEP_CLEAR : STEP_BAD_YABUKE;
        case kPainted: break;
    }
    return onCardboard ? STEP_BAD_DAN_PENKI : STEP_BAD_PENKI;
}

STAGE_SUBERI::Ride& STAGE_SUBERI::rideFor(Step step) {
    return *std::ranges::find(rides_, step, &Ride::step);
}

void STAGE_SUBERI::onDan() {
    pickUp(ITEM_NO_DAN, danMC.clip("_dan"), danHitAreaMC);
}

// The hit area goes at once, so the branch can't be asked for twice; the item itself is handed
// over in branchComesLoose(), when the tree's clip is done.
void STAGE_SUBERI::onKi() {
    soundContorol("SE_TSURARA");
    changeAnimStat(STEP_GET_KI);
    moveBtnVisible(false);
    playAll(treeMC);
    hide(kiHitAreaMC);
}

void STAGE_SUBERI::onSabiKan() {
    pickUp(ITEM_NO_SABIKAN, kanSabiMC, sabiKanHitAreaMC);
}

void STAGE_SUBERI::onPenkiKan() {
    pickUp(ITEM_NO_PENKIKAN, kanPenkiMC, penkiKanHitAreaMC);
}

void STAGE_SUBERI::onKumonosu() {
    // A web already off its first frame ignores the tap, so its clip isn't restarted halfway.
    if (kumonosuMC.currentFrame() != 1) return;
    playAll(kumonosuMC);
    soundContorol("SE_TYUPI");
}

void STAGE_SUBERI::paint() {
    changeAnimStat(STEP_PENKINURI);
    moveBtnVisible(false);
    // The park keeper gets up from his bench to do it.
    hide(keeperMC);
    show(rollerPenkiNuriMC);
}

void STAGE_SUBERI::clean() {
    changeAnimStat(STEP_SABITORI);
    moveBtnVisible(false);
    // Over paint, the spray leaves the painted rollers in view.
    if (rollerStatus == kPainted) rollerSabiToriMC.clip("_roller").setVisible(false);
    hide(rollerSabiMC, keeperMC);
    show(rollerSabiToriMC);
}

// Hiding kumonosuMC is what takes the web out of chooseRide(); there is no separate flag for it.
void STAGE_SUBERI::windWebUp() {
    changeAnimStat(STEP_KUMONOSU_ZYOKYO);
    moveBtnVisible(false);
    hide(kumonosuMC, kumonosuHitAreaMC);
    show(kumonosuToruMC);
}

void STAGE_SUBERI::sitOnCardboard() {
    change(hiFirstMC, hiDanTaikiMC);
}

// The steps.

void STAGE_SUBERI::climbsUp() {
    moveBtnVisible(false);
    if (atLastFrame(hiFirstMC)) idle();
}

void STAGE_SUBERI::branchComesLoose() {
    moveBtnVisible(false);
    if (!atLastFrame(treeMC)) return;
    hide(kiHitAreaMC, treeMC.clip("_in"));
    getItem(ITEM_NO_KI);
    idle();
}

void STAGE_SUBERI::paintGoesOn() {
    moveBtnVisible(false);
    listenTo(rollerPenkiNuriMC);
    if (!atLastFrame(rollerPenkiNuriMC)) return;
    // Replaces kRusty and kCleaned alike, so painting after the spray undoes its gain.
    rollerStatus = kPainted;
    hide(rollerPenkiNuriMC);
    show(rollerPenkiMC);
    reveal(keeperMC);
    idle();
}

void STAGE_SUBERI::rustComesOff() {
    moveBtnVisible(false);
    listenTo(rollerSabiToriMC);
    if (!atLastFrame(rollerSabiToriMC)) return;
    hide(rollerSabiToriMC);
    reveal(keeperMC);
    // Paint, then spray, then cardboard therefore still leads to STEP_BAD_DAN_PENKI.
    if (rollerStatus != kPainted) rollerStatus = kCleaned;
    idle();
}

void STAGE_SUBERI::webIsWound() {
    moveBtnVisible(false);
    listenTo(kumonosuToruMC);
    if (!atLastFrame(kumonosuToruMC)) return;
    hide(kumonosuToruMC);
    idle();
}

void STAGE_SUBERI::rides(const Ride& ride) {
    moveBtnVisible(false);
    MovieClip& clip = ride.clip;
    listenTo(clip);
    // These two tests keep a label such as SE_ACHI in some other ride's clip from touching the web
    // or the boy's arm.
    const bool web = ride.step == STEP_BAD_KUMO || ride.step == STEP_BAD_DAN_KUMO;
    const bool rust = ride.step == STEP_BAD_SABI || ride.step == STEP_BAD_DAN_SABI;
    if (passes(clip, kFirstSlide)) {
        moveTileRight();
    } else if (web && passes(clip, kIntoWeb)) {
        hide(kumonosuMC);
    } else if (passes(clip, kSecondSlide)) {
        moveTileRight();
    } else if (rust && passes(clip, kGrabsSide)) {
        show(hiTemaeUdeMC);
    } else if (rust && passes(clip, kLetsGo)) {
        hide(hiTemaeUdeMC);
    }
    // The end is a test of its own, so that no label on the last frame can keep a ride from ending.
    if (ride.tag == EndTag::CLEAR) {
        clearAfter(clip, ride.sticker, kClearHold);
    } else {
        endAfterHold(clip, ride.tag, ride.sticker, kBadHold);
    }
}

}  // namespace pellimo

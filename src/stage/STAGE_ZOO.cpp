/*
 * Runs the stage as a state machine: a tap, or a drop on the boy, sets animStat, and playStep
 * calls the method for that step until it moves on. Taking the wig and swinging a loose part come
 * back to STEP_TAIKI, while the wig on the boy, either toy and the open door run on to an ending.
 * Timing comes from the clips: the methods wait for last frames and use visibility to tell what
 * has already happened.
 */
#include "stage/STAGE_ZOO.h"

namespace pellimo {
namespace {

/// The tile with the children and the lion.
constexpr int kCageTile = 2;
/// How far the view follows the lion in a step.
constexpr int kPanStep = 8;
// Compared for equality in lionGoesHome, so it must be a frame on which a step finds lionFirstMC.
constexpr int kLionWakesFrame = 24;
/// The man makes no sound up to this frame.
constexpr int kManSilentFrames = 24;
constexpr int kDoorOpeningFrame = 2;
constexpr int kEmptyConeFrame = 2;

// SE_DOOR_OPEN, SE_PYUI and SE_BOKI are spelled out again as strings below. A rename here must be
// made there too, as the compiler does not match them.
const Cue kCues[] = {
    {"SE_JARASHI"},   {"SE_KATSURA"},   {"SE_GAAN"},        {"SE_JUMP"},      {"SE_JUMP_2", {"SE_JUMP"}},
    {"SE_DOOR_OPEN"}, {"SE_MORIAGARI"}, {"SE_LION_KIZUKU"}, {"SE_LION_WALK"}, {"SE_BOKI"},
    {"SE_PYUI"},      {"SE_NYU1"},      {"SE_NYU1_2"},      {"SE_ME_PACHI"},  {"SE_ME_PACHI_2"},
};

}  // namespace

STAGE_ZOO::STAGE_ZOO(Main& main) : ComicStage(main, "ZOO", kCues) {
    // The highest item number, 6. An item added behind it in the enum changes this argument.
    initItemArr(ITEM_NO_OMOCHA_BORO);
}

void STAGE_ZOO::_start() {
    onTap(katsuraHitAreaMC, [this] { onKatsura(); });
    onTap(ropeHitAreaMC, [this] { onRope(); });
    onTap(poleHitAreaMC, [this] { onPole(); });
    onTap(badPoleHitAreaMC, [this] { onBadPole(); });
    onTap(doorMC, [this] { onDoor(); });
    // The rope and the poles are only swung; the wig and the two toys start endings.
    onDrop(ITEM_NO_KATSURA, hiHitAreaMC, [this] { putWigOn(); });
    onDrop(ITEM_NO_ROPE, hiHitAreaMC, [this] { swing(ITEM_NO_ROPE, hiRopeMC); });
    onDrop(ITEM_NO_POLE_1, hiHitAreaMC, [this] { swing(ITEM_NO_POLE_1, hiPole1MC); });
    onDrop(ITEM_NO_POLE_2, hiHitAreaMC, [this] { swing(ITEM_NO_POLE_2, hiPole2MC); });
    onDrop(ITEM_NO_OMOCHA, hiHitAreaMC, [this] { waveToy(); });
    onDrop(ITEM_NO_OMOCHA_BORO, hiHitAreaMC, [this] { waveShabbyToy(); });
}

// Needs the wig and the rope, then looks for a pole. The sound pole is tested first and wins if
// both are held: GOSEI_ARR becomes {5, 1, 3, 2}, the toy followed by its parts. With no pole yet
// nothing is set, and the next item found tries again.
void STAGE_ZOO::callBackItemGet(int /*no*/) {
    if (toyMade_ || !getHaveItem(ITEM_NO_KATSURA) || !getHaveItem(ITEM_NO_ROPE)) return;
    if (getHaveItem(ITEM_NO_POLE_1)) {
        GOSEI_ARR = {ITEM_NO_OMOCHA, ITEM_NO_KATSURA, ITEM_NO_POLE_1, ITEM_NO_ROPE};
    } else if (getHaveItem(ITEM_NO_POLE_2)) {
        GOSEI_ARR = {ITEM_NO_OMOCHA_BORO, ITEM_NO_KATSURA, ITEM_NO_POLE_2, ITEM_NO_ROPE};
    }
    toyMade_ = !GOSEI_ARR.empty();
}

void STAGE_ZOO::playStep() {
    switch (animStat) {
        case STEP_KATSURA_GET: return wigComesOff();
        case STEP_KATSURA_BAD: return manWantsWigBack();
        case STEP_LION_BAD_KAERU_1: return doorOpens();
        case STEP_LION_BAD_KAERU_2: return lionGoesHome();
        case STEP_LION_BAD_KAERU_3: return cutBackToChildren();
        case STEP_LION_BAD_KAERU_4: return childrenFindCageEmpty();
        case STEP_LION_BAD_ORERU: return toySnaps();
        case STEP_LION_CLEAR: return lionPlays();
        case STEP_BUNBUN: return boySwings();
    }
}

void STAGE_ZOO::onKatsura() {
    moveBtnVisible(false);
    // Without its hit area the wig cannot be tapped a second time.
    hide(katsuraHitAreaMC);
    playAll(ojisanFirstMC);
    changeAnimStat(STEP_KATSURA_GET);
}

void STAGE_ZOO::onRope() {
    pickUp(ITEM_NO_ROPE, ropeMC, ropeHitAreaMC);
}

void STAGE_ZOO::onPole() {
    // The cone stays in the scene and only changes its frame, so pickUp gets the hit area alone.
    coneMC.gotoAndStop(kEmptyConeFrame);
    pickUp(ITEM_NO_POLE_1, poleHitAreaMC);
}

void STAGE_ZOO::onBadPole() {
    pickUp(ITEM_NO_POLE_2, badPoleMC, badPoleHitAreaMC);
}

void STAGE_ZOO::onDoor() {
    soundContorol("SE_DOOR_OPEN");
    doorMC.gotoAndPlay(kDoorOpeningFrame);
    // Tapped at the edge of the first tile, the door is seen to open only if the view goes to it at once. The
    // latch rattles for the first frames of the slide.
    if (tileNowNo != kCageTile) moveTileRight();
    // The lion is about to walk behind the boy's bubble.
    hide(hiFirstMC.clip("_wish"));
    beginEnding(STEP_LION_BAD_KAERU_1);
}

// The item and the clip are stored before the step changes, because boySwings relies on both. The
// buttons hidden here come back there.
void STAGE_ZOO::swing(Item item, MovieClip& swinging) {
    swungItem_ = item;
    swinging_ = &swinging;
    changeAnimStat(STEP_BUNBUN);
    change(hiFirstMC, swinging);
    moveBtnVisible(false);
}

void STAGE_ZOO::putWigOn() {
    soundContorol("SE_PYUI");
    beginEnding(STEP_KATSURA_BAD);
    change(hiFirstMC, hiBadKatsuraMC);
}

void STAGE_ZOO::waveShabbyToy() {
    beginEnding(STEP_LION_BAD_ORERU);
    change(hiFirstMC, hiBadMoveMC);
    // Shown but not yet set going: toySnaps plays it when the boy's clip passes SE_BOKI.
    badOmochaMoveMC.setVisible(true);
}

void STAGE_ZOO::waveToy() {
    beginEnding(STEP_LION_CLEAR);
    // maFirstMC and mobuFirstMC stay as they are until lionPlays swaps them.
    hide(hiFirstMC, lionFirstMC);
    show(hiClearMC, clearOmochaMoveMC, lionClear1MC);
}

void STAGE_ZOO::wigComesOff() {
    listenTo(ojisanFirstMC);
    if (!ojisanFirstMC.onLastFrame()) return;
    getItem(ITEM_NO_KATSURA);
    changeAnimStat(STEP_TAIKI);
    moveBtnVisible(true);
}

void STAGE_ZOO::boySwings() {
    if (!swinging_->onLastFrame()) return;
    changeAnimStat(STEP_TAIKI);
    moveOn(*swinging_, hiFirstMC);
    getNoPopItem(swungItem_);
    moveBtnVisible(true);
}

// A chain held together by visibility: the boy's clip ends and the man appears, the man's clip
// ends and the shock begins, the shock ends and so does the stage. Testing that the next clip is
// still hidden makes each link happen once.
void STAGE_ZOO::manWantsWigBack() {
    listenTo(hiBadShockKatsuraMC);
    if (ojisanBadMC.currentFrame() > kManSilentFrames) listenTo(ojisanBadMC.clip("_in"));
    if (!ojisanBadMC.visible() && hiBadKatsuraMC.onLastFrame()) show(ojisanBadMC);
    if (!hiBadShockKatsuraMC.visible() && ojisanBadMC.onLastFrame()) {
        shockChildren(hiBadKatsuraMC, hiBadShockKatsuraMC);
    }
    endAfterShock(hiBadShockKatsuraMC, kCaughtInWig);
}

void STAGE_ZOO::doorOpens() {
    if (!doorMC.onLastFrame()) return;
    moveTileRight();
    moveBtnVisible(false);
    changeAnimStat(STEP_LION_BAD_KAERU_2);
    // From the first frame, so that the lion has kLionWakesFrame still ahead of him however long
    // his clip has been running.
    lionFirstMC.gotoAndPlay(1);
}

void STAGE_ZOO::lionGoesHome() {
    moveBtnVisible(false);
    // Remembered in a flag and tested before the returns below: the frame may go by while the view
    // is still sliding, and the equality would not hold again afterwards.
    if (lionFirstMC.currentFrame() == kLionWakesFrame) lionBadStart = true;
    // Presses can hold the slide up or undo it, and the pan must set out from a view at rest on the cage.
    if (tileNowNo != kCageTile) return moveTileRight();
    if (!lionBadStart || tileMoveFlg) return;

    listenTo(lionBadMoveMC);
    if (!lionBadMoveMC.visible()) change(lionFirstMC, lionBadMoveMC);
    // selfTileMoveX records the same distance as x. The last step may overshoot by less than
    // kPanStep: from 20 short of TILE_LEFT_X, three steps move 24.
    if (x() < TILE_LEFT_X) {
        setX(x() + kPanStep);
        selfTileMoveX += kPanStep;
    }
    if (!lionBadMoveMC.onLastFrame()) return;
    changeAnimStat(STEP_LION_BAD_KAERU_3);
    stopAll(lionBadMoveMC);
    soundContorol(kStopCue);
}

void STAGE_ZOO::cutBackToChildren() {
    // A cut, not a slide: x jumps in one step, and the distance added up by the pan is cleared
    // with it.
    setX(TILE_RIGHT_X);
    selfTileMoveX = 0;
    moveBtnVisible(false);
    changeAnimStat(STEP_LION_BAD_KAERU_4);
}

void STAGE_ZOO::childrenFindCageEmpty() {
    listenTo(hiBadShockMC);
    // The change hides hiFirstMC, so this runs on the first step only.
    if (hiFirstMC.visible()) shockChildren(hiFirstMC, hiBadShockMC);
    endAfterShock(hiBadShockMC, kLionWentHome);
}

void STAGE_ZOO::toySnaps() {
    listenTo(hiBadMoveMC, hiBadShockMC);
    if (passes(hiBadMoveMC, "SE_BOKI")) playAll(badOmochaMoveMC);
    if (finished(hiBadMoveMC)) shockChildren(hiBadMoveMC, hiBadShockMC);
    endAfterShock(hiBadShockMC, kToySnapped);
}

void STAGE_ZOO::lionPlays() {
    listenTo(hiClearMC, lionClear1MC, lionClear2MC, mobuClearMC);
    // The second clips appear on one step, and clearAfter first looks at lionClear2MC on a later
    // one.
    if (finished(lionClear1MC)) {
        hide(lionClear1MC, maFirstMC, mobuFirstMC);
        show(lionClear2MC, maClearMC, mobuClearMC);
    } else {
        clearAfter(lionClear2MC, kLionPlays);
    }
}

void STAGE_ZOO::shockChildren(MovieClip& boyBefore, MovieClip& boyShocked) {
    change(boyBefore, boyShocked);
    change(maFirstMC, maBadShockMC);
}

// Called on every step of three endings, even before the shock is shown, so the boy's clip must
// not report its last frame until then. His clip alone sets the length; maBadShockMC is stopped
// wherever it is.
void STAGE_ZOO::endAfterShock(MovieClip& boyShocked, Sticker sticker) {
    if (!boyShocked.onLastFrame()) return;
    stopAll(boyShocked, maBadShockMC);
    end(EndTag::BAD, sticker);
}

}  // namespace pellimo

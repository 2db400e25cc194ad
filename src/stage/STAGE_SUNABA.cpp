/*
 * Runs a sandpit stage as a small state machine around one pile of sand. An item dropped on the
 * pile has an effect that depends on sunayamaStep, which goes from Small to Heaped to Firm. A drop
 * sets animStat, and playStep() then calls the matching method on every step until its clips are
 * done. That method either moves the pile on and returns to STEP_TAIKI, or plays an ending. Which
 * of the sister's clips is visible also counts as state, since several scenes use it to tell their
 * first step from later ones.
 */
#include "stage/STAGE_SUNABA.h"

namespace pellimo {
namespace {

/// The frame of the sister's shovelling on which she looks up at the top of the heap.
constexpr int kLookingUpFrame = 13;

const Cue kCues[] = {
    {"SE_GAAN"},    {"SE_KANSEI"}, {"SE_MIZUKAKE"}, {"SE_SUIDOU"},  {"SE_PECHIPECHI"},
    {"SE_KAZE"},    {"SE_SAKU"},   {"SE_SAKUHAYA"}, {"SE_JAGUCHI"}, {"SE_JAGUCHI_2", {"SE_JAGUCHI"}},
    {"SE_BAKETSU"}, {"SE_HATA"},
};

}  // namespace

STAGE_SUNABA::STAGE_SUNABA(Main& main) : ComicStage(main, "SUNABA", kCues) {}

void STAGE_SUNABA::_start() {
    registerTaps();
    registerDrops();
    changeAnimStat(STEP_START);
    if (!skipsIntro()) return;
    // The retry has a step of its own because its walk starts at CHANGE_STEP, the very label that
    // the normal step waits for; it waits for the last frame instead.
    changeAnimStat(STEP_RETRY_FIRST_ANIM);
    mcStop(hiTekutekuMC, "CHANGE_STEP");
    change(hiFirstMC, hiTekutekuMC);
}

void STAGE_SUNABA::registerTaps() {
    onTap(baketsuHitAreaMC, [this] { onBaketsu(); });
    onTap(shovelHitAreaMC, [this] { onShovel(); });
    onTap(hatalHitAreaMC, [this] { onHata(); });
    onTap(anaHitAreaMC, onAna);
    onTap(mizukumiHitAreaMC, [this] { onMizukumi(); });
}

void STAGE_SUNABA::registerDrops() {
    // The drop just starts the filling. The water can be taken by a tap once bucketFills() has set
    // mizuBaketsuFlg.
    onDrop(ITEM_NO_BAKETSU, mizukumiHitAreaMC, [this] {
        changeAnimStat(STEP_CREATE_MIZUBAKETSU);
        playAll(mizukumiMC);
    });
    onDrop(ITEM_NO_MIZU, anaHitAreaMC, [this] { pourIntoHollow(); });
    // The way to the castle is shovel on Small, water on Heaped, flag on Firm. Pairs without an
    // entry, such as the shovel on Heaped, have no reaction.
    onPileDrop(ITEM_NO_MIZU, Pile::Small, [this] { beginEnding(STEP_BAD_SUNA_MIZU); });
    onPileDrop(ITEM_NO_MIZU, Pile::Heaped, [this] { waterHeap(); });
    onPileDrop(ITEM_NO_HATA, Pile::Small, [this] { beginEnding(STEP_BAD_SUNA_HATA_1); });
    onPileDrop(ITEM_NO_HATA, Pile::Heaped, [this] { flagDryHeap(); });
    onPileDrop(ITEM_NO_HATA, Pile::Firm, [this] { flagFirmHeap(); });
    onPileDrop(ITEM_NO_SHOVEL, Pile::Small, [this] { changeAnimStat(STEP_SUNA_LEVEL_UP_2); });
}

// Heaped and Firm share suna2HitAreaMC, so the same flag on the same spot leads to flagDryHeap()
// or flagFirmHeap() by this test alone. It is a lambda so that it reads sunayamaStep when called,
// not the Small that holds at registration.
void STAGE_SUNABA::onPileDrop(Item item, Pile pile, std::function<void()> reaction) {
    onDrop(item, pile == Pile::Small ? suna1HitAreaMC : suna2HitAreaMC, std::move(reaction),
           [this, pile] { return sunayamaStep == pile; });
}

void STAGE_SUNABA::playStep() {
    switch (animStat) {
        case STEP_START: return boyPatsSand();
        case STEP_HI_TEKUTEKU: return boyLeaves(passes(hiTekutekuMC, "CHANGE_STEP"));
        case STEP_RETRY_FIRST_ANIM: return boyLeaves(hiTekutekuMC.onLastFrame());
        case STEP_CREATE_MIZUBAKETSU: return bucketFills();
        case STEP_SUNA_LEVEL_UP_2: return sisterHeapsSand();
        case STEP_SUNA_LEVEL_UP_3: return sisterPatsHeap();
        case STEP_SUNA_LEVEL_UP_4: return castleRises();
        case STEP_BAD_SUNA_MIZU: return pileMelts();
        case STEP_BAD_SUNA_HATA_1: return pileIsSquashed();
        case STEP_BAD_SUNA_HATA_2: return heapBlowsAway();
        case STEP_BAD_SUBERIDAI: return boySlidesIntoPuddle();
    }
}

void STAGE_SUNABA::onMizukumi() {
    if (!mizuBaketsuFlg) return;
    hide(mizukumiMC.clip("_baketsuBase"), mizukumiMC.clip("_baketsuFuchi"));
    pickUp(ITEM_NO_MIZU, mizukumiMC.clip("_mizu"), mizukumiHitAreaMC);
}

void STAGE_SUNABA::pourIntoHollow() {
    beginEnding(STEP_BAD_SUBERIDAI);
    // On a Small pile the water is started by boySlidesIntoPuddle(), when the sister looks up.
    // After the shovelling mafirstMC is hidden and sisterLooksUp() returns false, so it has to be
    // started here.
    if (sunayamaStep == Pile::Heaped) playAll(ananimizuMC);
}

// The old heap and the sister's stopped clip stay in view until sisterPatsHeap() reaches
// CHANGE_DISP_SUNA and swaps them.
void STAGE_SUNABA::waterHeap() {
    changeAnimStat(STEP_SUNA_LEVEL_UP_3);
    show(sunayamaFinalMC);
    stopAll(maSecondMC);
}

void STAGE_SUNABA::flagDryHeap() {
    beginEnding(STEP_BAD_SUNA_HATA_2);
    playAll(badHataMC);
    mcStop(maSecondMC, kLookingUpFrame);
}

void STAGE_SUNABA::flagFirmHeap() {
    // Unlike the two level-ups before it, this one is an ending, hence beginEnding() and not
    // changeAnimStat().
    beginEnding(STEP_SUNA_LEVEL_UP_4);
    change(maFinalMC, maClear1MC);
    change(sunayamaFinalMC, sunayamaKanseiMC);
    soundContorol("SE_SAKUHAYA");
}

void STAGE_SUNABA::boyPatsSand() {
    if (!passes(hiFirstMC.clip("_in"), "PECHIPECHI_END")) return;
    change(hiFirstMC, hiTekutekuMC);
    changeAnimStat(STEP_HI_TEKUTEKU);
}

void STAGE_SUNABA::boyLeaves(bool gone) {
    // The visible() test lets the swap happen once; from then on the method waits for hukidashi1MC
    // to finish and gives control to the player.
    if (hiTekutekuMC.visible() && gone) {
        change(hiTekutekuMC, hukidashi1MC);
    } else if (hukidashi1MC.onLastFrame()) {
        changeAnimStat(STEP_TAIKI);
    }
}

void STAGE_SUNABA::bucketFills() {
    listenTo(mizukumiMC);
    if (!mizukumiMC.onLastFrame()) return;
    mizuBaketsuFlg = true;
    changeAnimStat(STEP_TAIKI);
}

void STAGE_SUNABA::sisterHeapsSand() {
    listenTo(maSecondMC);
    // True on the first step alone, as change() hides mafirstMC. Without this test the clips and
    // the sound would be started anew on every step.
    if (mafirstMC.visible()) {
        change(mafirstMC, maSecondMC);
        show(sunayamaSecondMC);
        soundContorol("SE_SAKU");
    }
    if (!sunayamaSecondMC.onLastFrame()) return;
    // The small pile stays behind the growing heap until that clip is complete, so the ground
    // isn't bare in between.
    hide(sunayamaFirstMC);
    soundContorol(kStopCue);
    sunayamaStep = Pile::Heaped;
    changeAnimStat(STEP_TAIKI);
}

void STAGE_SUNABA::sisterPatsHeap() {
    listenTo(sunayamaFinalMC.clip("_baketsu"));
    // maFinalMC comes into view partway through this scene, so it is listened to from then on.
    if (maFinalMC.visible()) listenTo(maFinalMC);
    if (passes(sunayamaFinalMC, "CHANGE_DISP_SUNA")) {
        soundContorol("SE_PECHIPECHI");
        hide(sunayamaSecondMC);
        change(maSecondMC, maFinalMC);
    } else if (sunayamaFinalMC.onLastFrame()) {
        soundContorol(kStopCue);
        sunayamaStep = Pile::Firm;
        changeAnimStat(STEP_TAIKI);
    }
}

void STAGE_SUNABA::castleRises() {
    listenTo(maClear1MC, hiClearMC);
    if (passes(maClear1MC, "KANSEI")) {
        soundContorol(kStopCue);
        // The visible() test matters because sunayamaKanseiMC stays on its last frame, and
        // show(hiClearMC) would otherwise be repeated on each step.
        show(maClear2MC);
    } else if (sunayamaKanseiMC.onLastFrame() && !hiClearMC.visible()) {
        show(hiClearMC);
    }
    endAfterHold(hiClearMC, EndTag::CLEAR, kCastleBuilt);
}

void STAGE_SUNABA::pileMelts() {
    // The sister's look starts the water, so mizuBadMC is shown once, on the first step;
    // dismayAfter() then follows that clip.
    if (sisterLooksUp()) {
        soundContorol("SE_MIZUKAKE");
        show(mizuBadMC);
    }
    if (dismayAfter(mizuBadMC, maActionSudeMC, maBadSudeMC, EndTag::BAD2, kPileMelted))
        soundContorol("SE_GAAN");
}

void STAGE_SUNABA::pileIsSquashed() {
    listenTo(sunayamaFirstMC);
    if (sisterLooksUp()) playAll(sunayamaFirstMC);
    if (dismayAfter(sunayamaFirstMC, maActionSudeMC, maBadSudeMC, EndTag::BAD2, kPileSquashed))
        soundContorol("SE_GAAN");
}

void STAGE_SUNABA::heapBlowsAway() {
    listenTo(badHataMC);
    // On the step that finds the flag's clip finished, the heap is exchanged for its blown-away
    // clip. dismayAfter() is kept in the else branch, so it isn't called on that same step.
    if (badHataMC.onLastFrame()) {
        putAway(badHataMC);
        change(sunayamaSecondMC, sunayamaSecondBadMC);
        soundContorol("SE_KAZE");
    } else {
        if (dismayAfter(sunayamaSecondBadMC, maSecondMC, maBadShovelMC, EndTag::BAD2, kHeapBlownAway))
            soundContorol("SE_GAAN");
    }
}

void STAGE_SUNABA::boySlidesIntoPuddle() {
    const MovieClip& boy = hiMizuBadMC.clip("_in");
    listenTo(ananimizuMC, boy);
    if (sisterLooksUp()) playAll(ananimizuMC);
    if (passes(ananimizuMC, "MIZU_TAMARU")) {
        mizutamariMC.setVisible(true);
    } else if (ananimizuMC.onLastFrame()) {
        moveOn(ananimizuMC, hiMizuBadMC);
    } else if (passes(boy, "SE_GAAN")) {
        // The clip to replace depends on whether she has used the shovel: sisterLooksUp() has left
        // maActionSudeMC out on a Small pile, while after the shovelling it is maSecondMC.
        sunayamaStep == Pile::Small ? change(maActionSudeMC, maBadSudeMC) : change(maSecondMC, maBadShovelMC);
    } else if (boy.onLastFrame()) {
        end(EndTag::BAD2, kBoySoaked);
    }
}

// Hiding mafirstMC makes the next call return false, so callers can start things on a true result
// without a flag of their own.
bool STAGE_SUNABA::sisterLooksUp() {
    if (!mafirstMC.visible()) return false;
    change(mafirstMC, maActionSudeMC);
    return true;
}

}  // namespace pellimo

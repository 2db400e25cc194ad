/*
 * Plays a stage with four endings. Taps and drops wired in _start pick one, endWith hands its step
 * to beginEnding and swaps the idle figure for the first clip, and playStep then calls the routine
 * for that step. Each routine is one if-else chain over where its clips stand, so at most one
 * branch runs per call and an earlier branch wins over a later one.
 */
#include "stage/STAGE_NAKI.h"

namespace pellimo {
namespace {

/// How often the looping clips play: until the egg falls, and until the stage is cleared.
constexpr int kRummages = 4;
constexpr int kSpoonfuls = 4;

const Cue kCues[] = {
    {"SE_OCHIKOMI"},
    {"SE_FALL_EGG"},
    {"SE_FALL_EGG_2", {"SE_FALL_EGG"}},
    {"SE_TURU"},
    {"SE_GICHIGICHI"},
    {"SE_WARERU"},
    {"SE_OPEN_REI", {"SE_OPEN_REI"}, "SE_CLOSE_REI"},
    {"SE_CLOSE_REI", {"SE_CLOSE_REI"}, "SE_OPEN_REI"},
    {"SE_FALL_PURIN"},
    {"SE_PURIN"},
    {"SE_NAGERU"},
    {"SE_ISU_HIKU"},
    {"SE_RIA_SYOGEKI", {"SE_ACHI"}},
    {"SE_GAAN"},
    {"SE_KIRAKIRA", {"SE_CLEAR"}},
};

}  // namespace

STAGE_NAKI::STAGE_NAKI(Main& main) : ComicStage(main, "NAKI", kCues) {}

void STAGE_NAKI::_start() {
    onTap(usagiHitAreaMC, [this] { onUsagi(); });
    onTap(purinHitAreaMC, [this] { onPurin(); });
    onTap(friezeCloseHitAreaMC, [this] { onFriezeOpen(); });
    onTap(friezeOpenHitAreaMC, [this] { onFriezeClose(); });
    onTap(clip("_isuHitAreaMC"), [this] { onIsu(); });
    onDrop(ITEM_NO_USAGI, maFirstMC, [this] { endWith(STEP_BAD_USAGI, maFirstMC, maBadUsagiMC); });
    // The pudding decides by who receives it: the sister leads to STEP_BAD_PURIN, the father to
    // STEP_CLEAR.
    onDrop(ITEM_NO_PURIN, maFirstMC, [this] { endWith(STEP_BAD_PURIN, maFirstMC, maBadPurin1MC); });
    onDrop(ITEM_NO_PURIN, fatherFirstMC, [this] { endWith(STEP_CLEAR, fatherFirstMC, fatherClear1MC); });
}

void STAGE_NAKI::playStep() {
    switch (animStat) {
        case STEP_BAD_USAGI: return throwRabbit();
        case STEP_BAD_EGG: return raidFridge();
        case STEP_BAD_PURIN: return wrestleWithLid();
        case STEP_CLEAR: return servePudding();
    }
}

void STAGE_NAKI::swingDoor(bool open) {
    soundContorol(open ? "SE_OPEN_REI" : "SE_CLOSE_REI");
    showFridge(open);
    friezeOpenHitAreaMC.setVisible(open);
    friezeCloseHitAreaMC.setVisible(!open);
}

// Changes the picture alone. raidFridge calls it directly, so no door sound is asked for and the
// hit areas stay as they were.
void STAGE_NAKI::showFridge(bool open) {
    friezeOpenMC.setVisible(open);
    friezeCloseMC.setVisible(!open);
}

// The chair matters only while the pudding is still on show; after that a tap does nothing.
void STAGE_NAKI::onIsu() {
    if (!purinMC.visible()) return;
    endWith(STEP_BAD_EGG, maFirstMC, maBadIsuHikuMC);
    soundContorol("SE_ISU_HIKU");
    hide(isuMC);
}

void STAGE_NAKI::endWith(Step ending, MovieClip& idle, MovieClip& first) {
    beginEnding(ending);
    change(idle, first);
}

void STAGE_NAKI::throwRabbit() {
    listenTo(maBadUsagiMC, kabinMC);
    if (passes(maBadUsagiMC, "START_KABIN")) {
        playAll(kabinMC);
    } else if (fatherFirstMC.visible() && kabinMC.onLastFrame()) {
        // The swap hides the idle father, so the visibility test above fails from then on and the
        // branch that ends the stage can be reached.
        shockFather();
    } else if (fatherBadMC.onLastFrame()) {
        end(EndTag::BAD2, kBrokenVase);
    }
}

void STAGE_NAKI::raidFridge() {
    listenTo(maBadFrieze2MC, eggFallMC);
    if (finished(maBadIsuHikuMC)) {
        showFridge(true);
        change(maBadIsuHikuMC, maBadFrieze1MC);
        show(isu2MC);
    } else if (maBadFrieze1MC.onLastFrame()) {
        // With kRummages at 4, counts 1, 2 and 3 return here; the fourth lets the egg fall.
        if (++eggGosoCount < kRummages) return;
        moveOn(maBadFrieze1MC, maBadFrieze2MC);
        change(eggMC, eggFallMC);
    } else if (fatherFirstMC.visible() && eggFallMC.onLastFrame()) {
        shockFather();
    } else if (maBadFrieze2MC.onLastFrame()) {
        end(EndTag::BAD2, kDroppedEgg);
    }
}

void STAGE_NAKI::wrestleWithLid() {
    listenTo(maBadPurin1MC, maBadPurin2MC, maBadPurin3MC);
    if (maBadPurin1MC.onLastFrame()) {
        moveOn(maBadPurin1MC, maBadPurin2MC);
        soundContorol("SE_GICHIGICHI");
    } else if (maBadPurin2MC.onLastFrame()) {
        moveOn(maBadPurin2MC, maBadPurin3MC);
        soundContorol("SE_TURU");
    } else if (passes(maBadPurin3MC, "FATHER_START")) {
        // A label is passed before the clip ends, so the father reacts while she is still playing.
        shockFather();
    } else if (maBadPurin3MC.onLastFrame()) {
        end(EndTag::BAD2, kPuddingHat);
    }
}

void STAGE_NAKI::servePudding() {
    listenTo(fatherClear1MC, maClear1MC, maClear2MC);
    if (fatherClear1MC.onLastFrame()) {
        moveOn(fatherClear1MC, fatherClear2MC);
        change(maFirstMC, maClear1MC);
    } else if (maClear1MC.onLastFrame()) {
        moveOn(maClear1MC, maClear2MC);
        soundContorol("SE_KIRAKIRA");
    } else if (maClear2MC.onLastFrame() && ++clearCount == kSpoonfuls) {
        // The count rises only on steps that find the clip on its last frame, and the equality
        // holds just once, at 4.
        end(EndTag::CLEAR, kPuddingServed);
    }
}

void STAGE_NAKI::shockFather() {
    soundContorol("SE_RIA_SYOGEKI");
    change(fatherFirstMC, fatherBadMC);
}

}  // namespace pellimo

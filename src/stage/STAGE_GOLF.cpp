/*
 * Drives a putting green on which the visible clips hold most of the state and animStat says which
 * animation is running. A tap or drop sets a step and starts its clip; playStep then polls that
 * clip and, when it is done, puts the resting picture back and returns to STEP_TAIKI, at the
 * mole's hole by way of a second step. The flag travels between cup, item bar and mole hole. A tap
 * on the boy picks one of three endings from the state of the mole's hole, and the drink dropped
 * on him leads to a fourth.
 */
#include "stage/STAGE_GOLF.h"

namespace pellimo {
namespace {

/// Where the burrowing mole is seen to come up again, near the boy or at its old place.
constexpr std::string_view kNext = "next";
/// The moment of a putt gone wrong at which the sister sees it.
constexpr std::string_view kSisterWinces = "ma_bad";
/// The boy stands up to watch the green; the mole, back at its old place, sulks.
constexpr std::string_view kWatching = "watching";
constexpr std::string_view kSulking = "sulking";

const Cue kCues[] = {
    {"SE_HAIRU"},
    {"SE_HIKKOMU"},
    {"SE_HIKKOMU_2", {"SE_HIKKOMU"}},
    {"SE_ANA"},
    {"SE_KIRAAN"},
    {"SE_GOLF_SHOT"},
    {"SE_STATUS_UP"},
    {"SE_PUTTER"},
    {"SE_PACHI"},
    {"SE_KAIRO"},
    {"SE_GOKU"},
    {"SE_GAAN"},
    {"SE_PYUI"},
    {"SE_PYUI_2", {"SE_PYUI"}},
    {"SE_HIMO"},
    {"SE_PARTS"},
    {"SE_PAKU"},
};

}  // namespace

STAGE_GOLF::STAGE_GOLF(Main& main) : ComicStage(main, "GOLF", kCues) {
    initItemArr(ITEM_NO_HATA);
}

// The bag clip holds three pictures, and onGolfBag tells its state from the visible one, so only
// the shut one may be showing at the start.
void STAGE_GOLF::_start() {
    registerTaps();
    registerDrops();
    bagWithDrink.setVisible(false);
    bagEmpty.setVisible(false);
}

// The order here gives the taps the numbers that tappedTooSoon receives: the boy is registered
// third and is kTapBoy, 3. A target added or moved here needs the same change in the Tap enum.
void STAGE_GOLF::registerTaps() {
    onTap(golfBagHitAreaMC, [this] { onGolfBag(); });
    onTap(moguraHitAreaMC, [this] { onMogura(); });
    onTap(hiHitAreaMC, [this] { onHi(); });
    onTap(hataHitAreaMC, [this] { onHata(); });
    onTap(moguHataHitAreaMC, [this] { onMoguHata(); });
}

void STAGE_GOLF::registerDrops() {
    onDrop(ITEM_NO_DRINK, hiHitAreaMC, [this] { drinkUp(); });
    onDrop(ITEM_NO_HATA, hataAnaHitAreaMC, [this] { plantInCup(); });
    // Before the mole has dug it, there is no hole there to take the flag.
    refuseDrop(ITEM_NO_HATA, moguraAnaHitAreaMC, [this] { return !moguraAnaMC.visible(); });
    onDrop(ITEM_NO_HATA, moguraAnaHitAreaMC, [this] { plantInMoleHole(); });
}

void STAGE_GOLF::playStep() {
    runStep();
    // Comes after runStep, so that the boy's pose follows a step that has just ended or begun.
    boyShowsIfReady();
    if (matteMC.visible() && matteMC.onLastFrame()) putAway(matteMC);
}

void STAGE_GOLF::boyShowsIfReady() {
    if (!hiFirstMC.visible()) return;
    if (takesTaps()) {
        hiFirstMC.gotoAndStop(1);
    } else {
        hiFirstMC.gotoAndStop(kWatching);
    }
}

// The mole is checked by its hit area too, because its first clip comes back sulking after the
// area is gone for good. The flag needs both checks, because plantInCup reveals it while the cup
// around it is still hidden.
void STAGE_GOLF::tappedTooSoon(int tap) {
    // What would answer the tap once the green is still says "not yet", by its top right; a mole that has
    // had its call, a hole without the flag, or the boy in the middle of his putt say nothing.
    switch (tap) {
        case kTapBag: return notYet(matteMC, {560, 410});
        case kTapMole:
            if (moguraHitAreaMC.visible() && moguraOkuFirstMC.visible()) notYet(matteMC, {236, 380});
            return;
        case kTapBoy:
            if (hiFirstMC.visible()) notYet(matteMC, {236, 548});
            return;
        case kTapFlag:
            if (hata.visible() && anaMC.visible()) notYet(matteMC, {548, 330});
            return;
        case kTapFlagInMoleHole:
            if (moguraAnaHataInMC.visible()) notYet(matteMC, {420, 560});
            return;
    }
}

// STEP_TAIKI has no case: nothing on the green moves until a tap or a drop sets another step.
void STAGE_GOLF::runStep() {
    switch (animStat) {
        case STEP_MOGURA_ANA_AKE: return moleDigsNearHole();
        case STEP_MOVE_HATA: return flagMovesAtCup();
        case STEP_MOVE_MOGUHATA: return flagMovesAtMoleHole();
        case STEP_MOGURA_MODORU: return moleGoesBack();
        case STEP_MOGURA_KIERU: return moleBurrowsAgain();
        case STEP_CLEAR: return cupIn();
        case STEP_BAD_ENERGY: return powerPutt();
        case STEP_BAD_TANKOBU: return moleIsBumped();
        case STEP_BAD_FUTU:
            listenTo(hiBadFutuMC);
            if (passes(hiBadFutuMC, kSisterWinces)) {
                change(maFirstMC, maBadMC);
            } else if (finished(hiBadFutuMC)) {
                end(EndTag::BAD, kShortPutt);
            }
            return;
    }
}

// Each tap moves the bag on by one state: the first opens it, the second takes the drink, the
// third shuts it, and the fourth opens it empty because getEnergyFlg is set.
void STAGE_GOLF::onGolfBag() {
    if (bagShut.visible()) {
        bagShut.setVisible(false);
        reveal(getEnergyFlg ? bagEmpty : bagWithDrink);
        soundContorol("SE_KAIRO");
    } else if (bagWithDrink.visible()) {
        bagWithDrink.setVisible(false);
        reveal(bagEmpty);
        getItem(ITEM_NO_DRINK);
        getEnergyFlg = true;
    } else if (bagEmpty.visible()) {
        reveal(bagShut);
        bagEmpty.setVisible(false);
        soundContorol("SE_KAIRO");
    }
}

void STAGE_GOLF::onMogura() {
    if (!moguraOkuFirstMC.visible()) return;
    changeAnimStat(STEP_MOGURA_ANA_AKE);
    // The mole answers the first tap only.
    hide(moguraOkuFirstMC, moguraHitAreaMC);
    show(moguraOkuMoguruMC);
}

// A flag in the mole's hole clears the stage, a bare one bumps the mole, and with no hole dug the
// putt falls short, whether or not the cup has its flag. Taking the flag out again brings back the
// bare hole and its bad ending.
void STAGE_GOLF::onHi() {
    if (moguraAnaHataInMC.visible()) return putt(STEP_CLEAR, hiClearMC);
    if (moguraAnaMC.visible()) return putt(STEP_BAD_TANKOBU, hiBadMoguraMC);
    putt(STEP_BAD_FUTU, hiBadFutuMC);
}

void STAGE_GOLF::putt(Step step, MovieClip& putting) {
    beginEnding(step);
    hide(hiFirstMC, ballFirstMC);
    show(putting);
}

void STAGE_GOLF::onHata() {
    if (!hata.visible()) return;
    changeAnimStat(STEP_MOVE_HATA);
    hide(hata, anaMC);
    replay(anaDeruMoveMC);
}

void STAGE_GOLF::onMoguHata() {
    if (!moguraAnaHataInMC.visible()) return;
    changeAnimStat(STEP_MOVE_MOGUHATA);
    hide(moguraAnaHataInMC);
    replay(moguraAnaHataDeruMoveMC);
}

// Unlike putt, this leaves the ball on the green; powerPutt hides it when the third clip begins.
void STAGE_GOLF::drinkUp() {
    beginEnding(STEP_BAD_ENERGY);
    change(hiFirstMC, hiBadEnergyMC);
}

void STAGE_GOLF::plantInCup() {
    changeAnimStat(STEP_MOVE_HATA);
    // The cup comes back with its flag when the flag is in.
    reveal(hata);
    hide(anaMC);
    replay(anaHairuMoveMC);
}

void STAGE_GOLF::plantInMoleHole() {
    changeAnimStat(STEP_MOVE_MOGUHATA);
    hide(moguraAnaMC);
    replay(moguraAnaHataInMoveMC);
}

// Two clips play in one step. While the far holder is visible the mole is still going down; once
// it is hidden, only the near clip is left to finish.
void STAGE_GOLF::moleDigsNearHole() {
    listenTo(moguruIn, moguraTemaeDetekuruMC);
    if (moguraOkuMoguruMC.visible() && atLastFrame(moguruIn)) {
        hide(moguraOkuMoguruMC);
        // Rewound because moleBurrowsAgain plays the same inner clip.
        moguruIn.gotoAndStop(1);
        reveal(okuAnaMC);
        show(moguraTemaeDetekuruMC);
    } else if (finished(moguraTemaeDetekuruMC)) {
        hide(moguraTemaeDetekuruMC);
        reveal(moguraAnaMC);
        changeAnimStat(STEP_TAIKI);
    }
}

// One step serves both directions, and the clip that finishes tells which it was. Only pulling the
// flag out gives the item.
void STAGE_GOLF::flagMovesAtCup() {
    listenTo(anaHairuMoveMC, anaDeruMoveMC);
    if (finished(anaDeruMoveMC)) {
        putAway(anaDeruMoveMC);
        getItem(ITEM_NO_HATA);
        reveal(anaMC);
        changeAnimStat(STEP_TAIKI);
    } else if (finished(anaHairuMoveMC)) {
        putAway(anaHairuMoveMC);
        reveal(anaMC);
        changeAnimStat(STEP_TAIKI);
    }
}

void STAGE_GOLF::flagMovesAtMoleHole() {
    listenTo(moguraAnaHataInMoveMC, moguraAnaHataDeruMoveMC);
    if (finished(moguraAnaHataInMoveMC)) {
        putAway(moguraAnaHataInMoveMC);
        reveal(moguraAnaHataInMC);
        // The mole comes up at its old place, so the hole it left there has to go first.
        hide(okuAnaMC);
        show(moguraOkuDetekuruMC);
        changeAnimStat(STEP_MOGURA_MODORU);
    } else if (finished(moguraAnaHataDeruMoveMC)) {
        putAway(moguraAnaHataDeruMoveMC);
        getItem(ITEM_NO_HATA);
        reveal(moguraAnaMC);
        changeAnimStat(STEP_MOGURA_KIERU);
    }
}

void STAGE_GOLF::moleGoesBack() {
    listenTo(detekuruIn);
    if (!passes(detekuruIn, kNext)) return;
    detekuruIn.gotoAndStop(1);
    hide(moguraOkuDetekuruMC);
    moguraOkuFirstMC.gotoAndStop(kSulking);
    reveal(moguraOkuFirstMC);
    changeAnimStat(STEP_TAIKI);
}

void STAGE_GOLF::moleBurrowsAgain() {
    // True only on the first pass of this step, so the sulking mole is swapped for the burrowing
    // one once.
    if (!moguraOkuMoguruMC.visible()) {
        hide(moguraOkuFirstMC);
        show(moguraOkuMoguruMC);
    }
    listenTo(moguruIn);
    if (!passes(moguruIn, kNext)) return;
    moguruIn.gotoAndStop(1);
    hide(moguraOkuMoguruMC);
    reveal(okuAnaMC);
    changeAnimStat(STEP_TAIKI);
}

void STAGE_GOLF::cupIn() {
    listenTo(hiClearMC.clip("_in"), maClearMC.clip("_in"));
    // The visibility check keeps the sister from being swapped again if the label is passed
    // another time.
    if (!maClearMC.visible() && passes(hiClearMC, "loop")) change(maFirstMC, maClearMC);
    clearAfter(hiClearMC, kCupIn, 3);
}

// Three clips hand over in turn, at most one change per call, and the sister reacts partway
// through the last.
void STAGE_GOLF::powerPutt() {
    listenTo(hiBadEnergyMC, hiBadEnergy3MC);
    if (finished(hiBadEnergyMC)) {
        soundContorol("SE_STATUS_UP");
        change(hiBadEnergyMC, hiBadEnergy2MC);
    } else if (finished(hiBadEnergy2MC)) {
        hide(ballFirstMC);
        change(hiBadEnergy2MC, hiBadEnergy3MC);
    } else if (passes(hiBadEnergy3MC, "ma_start")) {
        change(maFirstMC, maFaaMC);
    } else if (finished(hiBadEnergy3MC)) {
        end(EndTag::BAD, kPowerPutt);
    }
}

void STAGE_GOLF::moleIsBumped() {
    listenTo(hiBadMoguraMC, hiBadMoguraMC.clip("_in"), moguraTemaeTankobuMC);
    if (passes(hiBadMoguraMC, "mogura_start")) {
        show(moguraTemaeTankobuMC);
    } else if (passes(hiBadMoguraMC, kSisterWinces)) {
        change(maFirstMC, maBadMC);
    } else if (finished(hiBadMoguraMC)) {
        end(EndTag::BAD, kMoleBumped);
    }
}

}  // namespace pellimo

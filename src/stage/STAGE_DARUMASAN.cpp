/*
 * Plays two rounds of a creeping game in which the boy moves while his sister chants with her back
 * turned. Between chants the player prepares: picks up the pin, fastens the poster, puts the hood
 * up or the wig on, and each of these leaves a flag or a value of finalStepStatus. onMa reads them
 * and picks a step, and playStep then drives that step's handler as its clips reach their labels.
 * Surviving the first round brings in the old man and his pigeons, and darukoroStep opens the
 * second. There the boy's disguise alone decides the ending.
 */
#include "stage/STAGE_DARUMASAN.h"

namespace pellimo {
namespace {

/// Steps that find the last picture of an ending before the play ends: the blind creep ends sooner.
constexpr int kPointingHold = 3;
constexpr int kLookingAroundHold = 2;
constexpr int kTaggedHold = 3;

/// The walk clip stops where the walk-in ends and again where the first creep ends.
constexpr std::string_view kStopPoint = "STOP_FIRST";

const Cue kCues[] = {
    {"SE_HIMO_HIKU"},
    {"SE_YABUKERU"},
    {"SE_NYU"},
    {"SE_NYU_2", {"SE_NYU"}},
    {"SE_NYU_3", {"SE_NYU"}},
    {"SE_KOKERU"},
    {"SE_SYAKIN"},
    {"SE_TUN"},
    {"SE_HABATAKI"},
    {"SE_GAAN"},
    {"SE_KATSURA"},
    {"SE_KISU_HANASU"},
    {"SE_FALL_PURIN"},
    {"SE_HIMO"},
    {"SE_RIA_HO"},
    {"SE_KAZE"},
    {"SE_PYUI"},
};

}  // namespace

STAGE_DARUMASAN::STAGE_DARUMASAN(Main& main) : ComicStage(main, "DARUMASAN", kCues) {}

void STAGE_DARUMASAN::_start() {
    changeAnimStat(STEP_START);
    onTap(gabyoHitAreaMC, [this] { onGabyou(); });
    onTap(maHitAreaMC, [this] { onMa(); });
    onTap(katsuraHitAreaMC, [this] { onKatsura(); });
    onTap(hiHitAreaMC, [this] { onHi(); });
    onTap(hiKatsuraHitAreaMC, [this] { onHiKatsura(); });
    onTap(hiFirstHitAreaMC, [this] { onHiFirst(); });
    onDrop(ITEM_NO_GABYOU, chirashiMC, [this] { pinPoster(); });
    // putWigOn swaps out the bare boy, so the wig is refused while he is hooded or already wears
    // it.
    onDrop(
        ITEM_NO_KATSURA, hiTekutekuMC, [this] { putWigOn(); }, [this] { return finalStepStatus == kBare; });
    // Puts the boy where boyWalksIn would have left him: at the first stop, with his inner clip at
    // rest and the stage idle.
    if (skipsIntro()) {
        hiTekutekuMC.gotoAndStop(kStopPoint);
        hiTekutekuMC.clip("_in").gotoAndStop(1);
        changeAnimStat(STEP_TAIKI);
    }
}

void STAGE_DARUMASAN::startPlayMC() {
    playAll(hiTekutekuMC);
}

void STAGE_DARUMASAN::playStep() {
    // The idle step has no case, so nothing moves on until a tap or drop changes animStat.
    switch (animStat) {
        case STEP_START: return boyWalksIn();
        case STEP_CHIRASHI_TOMERU: return posterPinned();
        case STEP_ANIM_PARKER_FIRST: return hoodMoves(hiFirstParkerTaikiMC);
        case STEP_ANIM_PARKER: return hoodMoves(hiClearTaikiMC);
        case STEP_ANIM_OJI: return wigComesOff();
        case STEP_FIRST_STOP: return boyFreezes();
        case STEP_SET_OJISAN: return oldManSitsDown();
        case STEP_BAD_PARKER: return boyCreepsOffBlind();
        case STEP_BAD_GABYO: return boyStepsOnPin();
        case STEP_BAD_CHIARSHI: return posterFliesOff();
        case STEP_BAD_GIRL: return boyMeetsGirl();
        case STEP_BAD_OJISAN: return pigeonTakesWig();
        case STEP_CLEAR: return boyTagsSister();
    }
}

// Taps and drops.

void STAGE_DARUMASAN::onGabyou() {
    pickUp(ITEM_NO_GABYOU, gabyoMC, gabyoHitAreaMC);
    // Picking the pin up is enough to clear the boy's path. The poster is a danger of its own
    // until the pin is used on it.
    firstKaihiFlg = true;
}

/// The chant. What the boy has done by now decides how the round ends.
void STAGE_DARUMASAN::onMa() {
    hide(maFirstMC);
    show(maDarukoroMC);
    if (darukoroStep == kFirstRound) {
        // The order of the tests is the order of the dangers. A raised hood loses even with the
        // pin and poster dealt with. Next comes the pin on the floor, then the loose poster, which
        // can't be fastened before the pin is picked up.
        if (firstParkerFlg) {
            beginEnding(STEP_BAD_PARKER);
            change(hiFirstParkerTaikiMC, hiBadParkerMC);
        } else if (!firstKaihiFlg) {
            beginEnding(STEP_BAD_GABYO);
            playAll(hiTekutekuMC);
        } else if (!secondKaihiFlg) {
            beginEnding(STEP_BAD_CHIARSHI);
            playAll(hiTekutekuMC);
        } else {
            // Not an ending, so this goes through changeAnimStat where the other three use
            // beginEnding.
            changeAnimStat(STEP_FIRST_STOP);
            playAll(hiTekutekuMC);
        }
        return;
    }
    if (darukoroStep != kSecondRound) return;
    beginEnding(finalStepStatus == kBare    ? STEP_BAD_GIRL
                : finalStepStatus == kInWig ? STEP_BAD_OJISAN
                                            : STEP_CLEAR);
    // The handlers wait for different clips: boyTagsSister for the end of girlMoveMC, the other
    // two for girlTojoMC. This choice has to match the step chosen above, or the ending would
    // stand still.
    show(finalStepStatus == kHooded ? girlMoveMC : girlTojoMC);
}

void STAGE_DARUMASAN::onKatsura() {
    if (darukoroStep != kSecondRound) return;
    changeAnimStat(STEP_ANIM_OJI);
    katsuraHitAreaMC.setVisible(false);
    // Hidden before the swap, because wigComesOff brings ojiFirstMC back and he must then be
    // bareheaded. pigeonTakesWig shows it again.
    ojiFirstMC.clip("_katsura").setVisible(false);
    change(ojiFirstMC, ojiToreruMC);
    soundContorol("SE_KATSURA");
}

void STAGE_DARUMASAN::onHi() {
    changeAnimStat(STEP_ANIM_PARKER);
    // Each tap flips the hood. Going up, the walking boy is hidden at once; going down, he stays
    // hidden until hoodMoves sees the clip reach its last frame.
    finalKaihiFlg = !finalKaihiFlg;
    if (finalKaihiFlg) {
        hiTekutekuMC.setVisible(false);
        reveal(hiClearTaikiMC);
        finalStepStatus = kHooded;
        hiClearTaikiMC.gotoAndPlay("KIRU");
    } else {
        hiClearTaikiMC.gotoAndPlay("NUGU");
        soundContorol("SE_HIMO_HIKU");
        finalStepStatus = kBare;
    }
}

/// The wig comes off again, back into the bar.
void STAGE_DARUMASAN::onHiKatsura() {
    hide(hiKatsuraHitAreaMC, hiKatsuraTaikiMC);
    reveal(hiHitAreaMC);
    reveal(hiTekutekuMC);
    getItem(ITEM_NO_KATSURA);
    finalStepStatus = kBare;
}

void STAGE_DARUMASAN::onHiFirst() {
    changeAnimStat(STEP_ANIM_PARKER_FIRST);
    // The same toggle for the first round, with its own clip and flag. Taking the hood down again
    // in time clears the danger that onMa tests first.
    firstParkerFlg = !firstParkerFlg;
    if (firstParkerFlg) {
        hiTekutekuMC.setVisible(false);
        reveal(hiFirstParkerTaikiMC);
        hiFirstParkerTaikiMC.gotoAndPlay("KIRU");
    } else {
        hiFirstParkerTaikiMC.gotoAndPlay("NUGU");
        soundContorol("SE_HIMO_HIKU");
    }
}

void STAGE_DARUMASAN::pinPoster() {
    changeAnimStat(STEP_CHIRASHI_TOMERU);
    change(chirashiMC, chirashiTomeruMC);
}

void STAGE_DARUMASAN::putWigOn() {
    soundContorol("SE_PYUI");
    change(hiTekutekuMC, hiKatsuraTaikiMC);
    finalStepStatus = kInWig;
    // While the wig is on, the hood can't be tapped, so finalStepStatus never has to stand for
    // both. onHiKatsura gives the tap back.
    hiHitAreaMC.setVisible(false);
    reveal(hiKatsuraHitAreaMC);
}

// The steps between the player's moves.

void STAGE_DARUMASAN::boyWalksIn() {
    if (!passes(hiTekutekuMC, kStopPoint)) return;
    stopAll(hiTekutekuMC);
    hiTekutekuMC.clip("_in").gotoAndStop(1);
    changeAnimStat(STEP_TAIKI);
}

void STAGE_DARUMASAN::posterPinned() {
    listenTo(chirashiTomeruMC);
    if (!atLastFrame(chirashiTomeruMC)) return;
    changeAnimStat(STEP_TAIKI);
    // Set when the pinning has played to its end, not at the drop. From then on a chant with the
    // hood down leads to boyFreezes.
    secondKaihiFlg = true;
}

/// The hood stops by itself once it is up; once it is down, the boy walks on as before.
void STAGE_DARUMASAN::hoodMoves(MovieClip& hood) {
    // Serves both rounds, each with its own hood clip. Putting the hood on ends at "STOP", short
    // of the last frame, so reaching the last frame means that it has come off.
    listenTo(hood);
    if (passes(hood, "STOP")) {
        changeAnimStat(STEP_TAIKI);
    } else if (atLastFrame(hood)) {
        hood.setVisible(false);
        reveal(hiTekutekuMC);
        changeAnimStat(STEP_TAIKI);
    }
}

void STAGE_DARUMASAN::wigComesOff() {
    if (!atLastFrame(ojiToreruMC)) return;
    changeAnimStat(STEP_TAIKI);
    // The wig reaches the item bar when the old man's clip is over, and from then on it can be
    // dropped on the boy.
    getItem(ITEM_NO_KATSURA);
    change(ojiToreruMC, ojiFirstMC);
}

/// The first round won: he stands stock-still as she turns, and she goes back to the tree.
void STAGE_DARUMASAN::boyFreezes() {
    // The first creep ends at the same label as the walk-in. The visible test keeps this branch
    // from running again once hiStop1MC has taken over.
    if (hiTekutekuMC.visible() && passes(hiTekutekuMC, kStopPoint)) {
        change(hiTekutekuMC, hiStop1MC);
        soundContorol("SE_SYAKIN");
    } else if (atLastFrame(hiStop1MC)) {
        // The first round's hood area goes for good here; oldManSitsDown brings in hiHitAreaMC for
        // the second.
        hide(hiStop1MC, hiFirstHitAreaMC, maDarukoroMC);
        reveal(hiTekutekuMC);
        reveal(maFirstMC);
        // Rewound, so that the second chant starts from its beginning.
        maDarukoroMC.gotoAndStop(1);
        hiTekutekuMC.clip("_in").gotoAndStop(1);
        darukoroStep = kBetweenRounds;
        changeAnimStat(STEP_SET_OJISAN);
        show(ojiTojoMC, hatoTojoMC);
    }
}

void STAGE_DARUMASAN::oldManSitsDown() {
    if (!atLastFrame(ojiTojoMC)) return;
    changeAnimStat(STEP_TAIKI);
    hide(ojiTojoMC, hatoTojoMC);
    show(ojiFirstMC, hatoFirst1MC, hatoFirst2MC, hatoFirst3MC);
    // From here onMa judges by finalStepStatus, and the wig and the hood can be tapped. Earlier,
    // onKatsura would have ignored a tap.
    darukoroStep = kSecondRound;
    reveal(hiHitAreaMC);
    reveal(katsuraHitAreaMC);
}

// The endings.

void STAGE_DARUMASAN::boyCreepsOffBlind() {
    // Each clip's end starts the next: the boy creeps away, the sister reacts, then looks around.
    // Nobody points here, so the hold is on maKyoroMC, with its own shorter count.
    if (finished(hiBadParkerMC)) {
        hide(maDarukoroMC, hiBadParkerMC);
        show(maAreMC);
        soundContorol("SE_HIMO");
    } else if (finished(maAreMC)) {
        change(maAreMC, maKyoroMC);
    } else {
        endAfterHold(maKyoroMC, EndTag::BAD2, kCreptOffBlind, kLookingAroundHold);
    }
}

void STAGE_DARUMASAN::boyStepsOnPin() {
    listenTo(hiBadGabyouMC);
    if (hiTekutekuMC.visible() && passes(hiTekutekuMC, "BAD_FIRST")) {
        change(hiTekutekuMC, hiBadGabyouMC);
        soundContorol("SE_NYU");
    } else if (maDarukoroMC.visible() && atLastFrame(hiBadGabyouMC)) {
        stopAll(hiBadGabyouMC);
        sisterPoints();
    } else {
        endAfterPointing(EndTag::BAD, kPinInFoot);
    }
}

void STAGE_DARUMASAN::posterFliesOff() {
    listenTo(hiBadChirashiMC);
    // Stands apart from the chain below, so a step that tears the poster can still go on to the
    // next test. The torn poster flies until the boy reaches the stop, where one clip replaces
    // them both.
    if (passes(hiTekutekuMC, "BAD_CHIRASHI")) {
        change(chirashiMC, chirashiYabukeMC);
        soundContorol("SE_YABUKERU");
        soundContorol("SE_KAZE");
    }
    if (hiTekutekuMC.visible() && passes(hiTekutekuMC, kStopPoint)) {
        hide(hiTekutekuMC, chirashiYabukeMC);
        show(hiBadChirashiMC);
        soundContorol("SE_HABATAKI");
    } else if (passes(hiBadChirashiMC, "SE_GAAN")) {
        sisterPoints();
    }
    endAfterPointing(EndTag::BAD, kPosterOnFace);
}

void STAGE_DARUMASAN::boyMeetsGirl() {
    listenTo(hiBadMeetsGirlMC);
    if (finished(girlTojoMC)) {
        hide(hiTekutekuMC, girlTojoMC);
        show(hiBadMeetsGirlMC, girlMeetsBoyMC);
    } else if (passes(hiBadMeetsGirlMC, "SE_GAAN")) {
        sisterPoints();
    }
    // Asked on every step, but it rests on the pointing clip, which sisterPoints brings in.
    endAfterPointing(EndTag::BAD, kSeenByGirl);
}

/// The girl waves at the old man she takes him for, and a pigeon takes the wig home.
void STAGE_DARUMASAN::pigeonTakesWig() {
    listenTo(hatoBadMC);
    if (finished(girlTojoMC)) {
        hide(hiKatsuraTaikiMC, girlTojoMC);
        show(hiBadKatsuraMC, girlMeetsBoyMC);
    } else if (!tefuriLoop && passes(girlMeetsBoyMC, "TEFURI_END")) {
        tefuriLoop = true;
        girlMeetsBoyMC.gotoAndPlay(1);
        hide(hatoFirst2MC);
        show(hatoBadMC);
        soundContorol("SE_HABATAKI");
    } else if (passes(hatoBadMC, "END_HATO")) {
        putAway(hatoBadMC);
        soundContorol("SE_FALL_PURIN");
        change(hiBadKatsuraMC, hiBadKatsura2MC);
        // The wig is back on the old man's head, undoing what onKatsura hid, and the second pigeon
        // is back among the others.
        reveal(ojiFirstMC.clip("_katsura"));
        show(hatoFirst2MC);
    } else if (maDarukoroMC.visible() && passes(hiBadKatsura2MC, "START_MA")) {
        soundContorol("SE_GAAN");
        sisterPoints();
    }
    endAfterPointing(EndTag::BAD4, kWigFlownOff);
}

/// Hooded, he is nobody to the girl. Once she has gone he creeps up and tags his sister.
void STAGE_DARUMASAN::boyTagsSister() {
    // A chain of clips, one link a step: he freezes at "KORONDA", stays still until the girl has
    // gone, takes the hood off, walks up and tags her. Each link waits for a clip that the one
    // before it started, so a link left out would stop the ending there.
    if (passes(maDarukoroMC, "KORONDA")) {
        change(hiClearTaikiMC, hiStop3MC);
        soundContorol("SE_SYAKIN");
    } else if (finished(girlMoveMC)) {
        hide(girlMoveMC, hiStop3MC, maDarukoroMC);
        // She turns back to the tree as the round goes on; no new round is called.
        reveal(maFirstMC);
        // maFirstMC is the clip that invites a chant, so its "_say" part is hidden now that the
        // round is running on by itself.
        maFirstMC.clip("_say").setVisible(false);
        reveal(hiStop3EndMC);
        maDarukoroMC.gotoAndStop(1);
        playAll(hiStop3EndMC);
        soundContorol("SE_HIMO_HIKU");
    } else if (finished(hiStop3EndMC)) {
        hide(hiStop3EndMC);
        show(hiTekutekuMC);
    } else if (finished(hiTekutekuMC)) {
        change(hiTekutekuMC, hiClearMC);
    } else if (maFirstMC.visible() && passes(hiClearMC, "SE_RIA_HO")) {
        change(maFirstMC, maClear1MC);
        soundContorol("SE_RIA_HO");
    } else if (finished(maClear1MC)) {
        soundContorol(kClearCue);
        change(maClear1MC, maClear2MC);
        change(hiClearMC, hiClear2MC);
    }
    endAfterHold(maClear2MC, EndTag::CLEAR, kTaggedHer, kTaggedHold);
}

void STAGE_DARUMASAN::sisterPoints() {
    // The four endings in which she catches him share this swap. It also hides maDarukoroMC, which
    // two of them test so as not to point twice.
    change(maDarukoroMC, maBadYubisashiMC);
}

void STAGE_DARUMASAN::endAfterPointing(EndTag tag, Sticker sticker) {
    endAfterHold(maBadYubisashiMC, tag, sticker, kPointingHold);
}

}  // namespace pellimo

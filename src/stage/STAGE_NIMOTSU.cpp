#include "stage/STAGE_NIMOTSU.h"

#include "game/ItemMC.h"

namespace pellimo {
namespace {

/// The boy dialling rests here while the choice bubble is up.
constexpr std::string_view kBubbleUp = "_hukidashi";
/// The choice bubble rests on the first until a choice is made, and closes from the second.
constexpr std::string_view kSelect = "select";
constexpr std::string_view kClose = "close";
/// The limousine waits on the first for the boy to get in; the view turns white from the second.
constexpr std::string_view kLimousineStops = "stop";
constexpr std::string_view kWhiteStart = "white_start";
/// The phone with the coin in it.
constexpr int kPhoneInUse = 2;
/// The clear: the fanfare on the second step on the last picture, and the end on the fourth.
constexpr int kFanfareAt = 2;
constexpr int kClearHold = 4;
/// A bad ending ends on its first step on the last picture.
constexpr int kBadHold = 1;

const Cue kCues[] = {
    {"SE_KARASU", {"SE_KARASU_2"}},
    {"SE_PYUI"},
    {"SE_PYUI_2", {"SE_PYUI"}},
    {"SE_TUWA_END"},
    {"SE_DENWA"},
    {"SE_CAR_TOBIRA"},
    {"SE_CAR_BUUN"},
    {"SE_ZYUWAKI"},
    {"SE_ZYUWAKIOKU"},
    {"SE_DENWA_BTN"},
    {"SE_TAORE"},
    {"SE_ACHI"},
    {"SE_MANUKE"},
    {"SE_IN_MONEY"},
    {"SE_FALL_BIN"},
    {"SE_PAKU"},
    {"SE_TAP"},
    {"SE_KIRAN"},
    {"SE_KIRA"},
    {"SE_LION_KIZUKU"},
    {"SE_GAAN"},
    {"SE_PA"},
    {"SE_PIRA"},
    {"SE_BATSU"},
    {"SE_MONEY"},
};

}  // namespace

STAGE_NIMOTSU::STAGE_NIMOTSU(Main& main) : ComicStage(main, "NIMOTSU", kCues) {
    initItemArr(ITEM_NO_DAISYA);
    getNoPopItem(ITEM_NO_100);
}

void STAGE_NIMOTSU::_start() {
    onTap(daisyaHitAreaMC, [this] { onDaisya(); });
    onTap(motherHitAreaMC, [this] { choose(kMother_); });
    onTap(gchanHitAreaMC, [this] { choose(kGrandpa_); });
    onTap(untenHitAreaMC, [this] { choose(kLimousine_); });
    onTap(daisha2HitAreaMC, [this] { onDaisha2(); });
    // Offered the tea, the boy turns it down, and it goes back to the bar.
    refuseDrop(
        ITEM_NO_OCHA, hiHitAreaMC, [] { return true; }, [this] { turnTeaDown(); });
    // Where the machine's zone and the phone's meet, the coin goes into the machine. The phone takes it only
    // with the view on it: a coin let go there as the view slides away would leave the choice out of sight.
    onDrop(ITEM_NO_100, zihankiHitAreaMC, [this] { buyTea(); });
    refuseDrop(ITEM_NO_100, denwaHitAreaMC, [this] { return tileNowNo != kBoyTile; });
    onDrop(ITEM_NO_100, denwaHitAreaMC, [this] { phone(); });
    onDrop(ITEM_NO_DAISYA, hiHitAreaMC, [this] { loadCart(); });
    // Until his bustle is over, the delivery man has no hand free for the tea.
    refuseDrop(ITEM_NO_OCHA, haitatsuHitAreaMC,
               [this] { return !haitatsuHitAreaMC.visible() && !haitatsuWatashiMC.onLastFrame(); });
    onDrop(ITEM_NO_OCHA, haitatsuHitAreaMC, [this] { handTeaOver(); });

    changeAnimStat(STEP_START);
    moveBtnVisible(false);
    if (skipsIntro()) {
        changeAnimStat(STEP_TAIKI);
        hide(hiFirstTekuMC);
        reveal(hiFirstMC);
        moveBtnVisible(true);
    }
}

bool STAGE_NIMOTSU::takesTaps() const {
    return animStat == STEP_TAIKI || (animStat == STEP_CALL_STANDBY && standsOn(hukidashiMC, kSelect));
}

void STAGE_NIMOTSU::playStep() {
    switch (animStat) {
        case STEP_START: walksIn(); break;
        case STEP_TAIKI: deliveryManWorks(); break;
        case STEP_GET_OCHA: machineRuns(); break;
        case STEP_OCHA_IRANAI: teaTurnedDown(); break;
        case STEP_OCHA_HAITATSU: teaHandedOver(); break;
        case STEP_DAISYA_STANDBY: cartLoaded(); break;
        case STEP_DAISHA_DAME: deliveryManRefuses(); break;
        case STEP_CALL_STANDBY: dials(); break;
        case STEP_BAD_MOTHER: callsMother(); break;
        case STEP_BAD_GCHAN: callsGrandpa(); break;
        case STEP_BAD_LIM: callsLimousine(); break;
        case STEP_CLEAR: goesHomeWithCart(); break;
        case STEP_BAD_SONOMAMA: goesHomeCarryingAll(); break;
    }
}

void STAGE_NIMOTSU::walksIn() {
    startBtnVisible(false);
    moveBtnVisible(false);
    if (!atLastFrame(hiFirstTekuMC)) return;
    changeAnimStat(STEP_TAIKI);
    hide(hiFirstTekuMC);
    reveal(hiFirstMC);
    startBtnVisible(true);
    moveBtnVisible(true);
}

/// He starts on his parcels the first time the player looks his way, and pauses for breath once they are
/// done; only then can his cart be asked for.
void STAGE_NIMOTSU::deliveryManWorks() {
    if (tileNowNo == 1 && haitatsuBataMC.currentFrame() == 1) {
        playAll(haitatsuBataMC);
    } else if (haitatsuBataMC.visible() && atLastFrame(haitatsuBataMC)) {
        hide(haitatsuBataMC);
        haitatsuHitAreaMC.setVisible(true);
        show(haitatsuTaikiMC);
    } else if (!daisha2HitAreaMC.visible() && haitatsuTaikiMC.visible() && haitatsuTaikiMC.onLastFrame()) {
        daisha2HitAreaMC.setVisible(true);
    }
}

void STAGE_NIMOTSU::onDaisya() {
    if (animStat != STEP_TAIKI) return;
    pickUp(ITEM_NO_DAISYA, daisyaItemMC, daisyaHitAreaMC);
}

void STAGE_NIMOTSU::onDaisha2() {
    if (animStat != STEP_TAIKI) return;
    changeAnimStat(STEP_DAISHA_DAME);
    hide(haitatsuTaikiMC);
    reveal(haitatsuDameMC);
    dameMC.gotoAndPlay(1);
}

void STAGE_NIMOTSU::deliveryManRefuses() {
    busy();
    listenTo(dameMC);
    if (!atLastFrame(dameMC)) return;
    hide(haitatsuDameMC);
    reveal(haitatsuTaikiMC);
    backToIdle();
}

void STAGE_NIMOTSU::buyTea() {
    changeAnimStat(STEP_GET_OCHA);
    soundContorol("SE_IN_MONEY");
    reveal(inMoneyTextMC);
    playAll(zihankiMC);
}

void STAGE_NIMOTSU::machineRuns() {
    busy();
    listenTo(zihankiMC);
    if (!atLastFrame(zihankiMC)) return;
    hide(inMoneyTextMC, zihankiOchaMC);
    getItem(ITEM_NO_OCHA);
    backToIdle();
}

void STAGE_NIMOTSU::turnTeaDown() {
    changeAnimStat(STEP_OCHA_IRANAI);
    hide(hiFirstMC);
    replay(hiOchaMC);
}

void STAGE_NIMOTSU::teaTurnedDown() {
    busy();
    if (!atLastFrame(hiOchaMC)) return;
    reveal(hiFirstMC);
    putAway(hiOchaMC);
    backToIdle();
}

void STAGE_NIMOTSU::handTeaOver() {
    changeAnimStat(STEP_OCHA_HAITATSU);
    soundContorol("SE_TAP");
    hide(haitatsuTaikiMC, daisha2HitAreaMC);
    show(haitatsuWatashiMC);
}

/// He sits down with his tea, and leaves his cart to the boy.
void STAGE_NIMOTSU::teaHandedOver() {
    busy();
    listenTo(haitatsuWatashiMC);
    if (!atLastFrame(haitatsuWatashiMC)) return;
    hide(haitatsuWatashiMC);
    reveal(daisyaItemMC, daisyaHitAreaMC);
    // Straight into his drinking loop: its resting first frame is blank, and the cart's pop-up would hold it.
    replayFrom(haitatsuOchaMC, "loop");
    backToIdle();
}

void STAGE_NIMOTSU::loadCart() {
    changeAnimStat(STEP_DAISYA_STANDBY);
    playAll(hiFirstMC);
}

void STAGE_NIMOTSU::cartLoaded() {
    busy();
    listenTo(hiClearGo1MC);
    if (hiFirstMC.visible() && atLastFrame(hiFirstMC)) {
        change(hiFirstMC, hiClearGo1MC);
    } else if (finished(hiClearGo1MC)) {
        backToIdle();
    }
}

void STAGE_NIMOTSU::busy() {
    startBtnEnabled(false);
    moveBtnVisible(false);
}

void STAGE_NIMOTSU::backToIdle() {
    changeAnimStat(STEP_TAIKI);
    startBtnEnabled(true);
    moveBtnVisible(true);
}

// The call.

void STAGE_NIMOTSU::phone() {
    changeAnimStat(STEP_CALL_STANDBY);
    soundContorol("SE_IN_MONEY");
    hide(hiFirstMC);
    show(hiDenwaKakeMC);
    denwaMC.gotoAndStop(kPhoneInUse);
}

/// Once the coin is in, the phone is the only way on: the buttons stay away for good.
void STAGE_NIMOTSU::dials() {
    startBtnVisible(false);
    moveBtnVisible(false);
    if (hukidashiMC.currentFrame() == 1 && standsOn(hiDenwaKakeMC, kBubbleUp)) {
        soundContorol("SE_LION_KIZUKU");
        playAll(hukidashiMC);
        reveal(motherHitAreaMC, gchanHitAreaMC, untenHitAreaMC);
    }
}

void STAGE_NIMOTSU::choose(const Call& call) {
    if (animStat != STEP_CALL_STANDBY || !standsOn(hukidashiMC, kSelect)) return;
    soundContorol("SE_PA");
    changeAnimStat(call.step);
    hukidashiMC.gotoAndPlay(kClose);
    // The phone rings as the choice closes.
    soundContorol("SE_DENWA");
    playAll(hiDenwaKakeMC);
}

bool STAGE_NIMOTSU::ringsAndAnswers(MovieClip& answer) {
    if (!finished(hiDenwaKakeMC) || !atLastFrame(hukidashiMC)) return false;
    hide(hiDenwaKakeMC);
    show(hiDenwaKake2MC);
    stopSound("SE_DENWA");
    soundContorol("SE_ZYUWAKI");
    playAll(answer);
    return true;
}

/// Mother will not come: he can carry it himself. He gets home in the evening to find her where she was on
/// the phone, on the sofa, and this ending closes on that picture of its own, not on the one of setting off
/// as he was.
void STAGE_NIMOTSU::callsMother() {
    listenTo(hukidashiMotherMC, iemaeHiMotherMC, hiDenwaKakeMC);
    if (ringsAndAnswers(hukidashiMotherMC)) return;
    if (finished(hukidashiMotherMC)) {
        soundContorol("SE_GAAN");
        hide(hukidashiMotherMC, hiDenwaKake2MC);
        show(hiDenwaGaanMC);
    } else if (whiteOutMC.currentFrame() == 1 && finished(hiDenwaGaanMC)) {
        whiteOut(whiteOutMC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        moveTeleportTileLeft();
        reveal(iemaeHaikeiYugataMC);
        show(iemaeHiMotherMC);
        stopSound("SE_TUWA_END");
        soundContorol("SE_KARASU");
    } else {
        endAfterHold(iemaeHiMotherMC, EndTag::BAD, kCalledMother, kBadHold);
    }
}

/// Grandpa is there at once, and his back gives out under the luggage. This one stays at the school gate.
void STAGE_NIMOTSU::callsGrandpa() {
    listenTo(hukidashiGchanMC, gchanNimotsuMC, gchanGikkuriMC, hiDenwaKakeMC);
    if (ringsAndAnswers(hukidashiGchanMC)) return;
    if (finished(hukidashiGchanMC)) {
        hide(hukidashiGchanMC, hiDenwaKake2MC);
        show(hiDenwaNikkoriMC);
    } else if (finished(hiDenwaNikkoriMC)) {
        denwaMC.gotoAndStop(1);
        hide(hiDenwaNikkoriMC);
        show(hiBadGchanMC, gchanTojoMC);
    } else if (finished(gchanTojoMC)) {
        hide(gchanTojoMC);
        show(gchanNimotsuMC);
    } else if (finished(gchanNimotsuMC)) {
        hide(gchanNimotsuMC);
        show(gchanGikkuriMC);
    } else {
        endAfterHold(hiBadGchanMC, EndTag::BAD, kCalledGrandpa, kBadHold);
    }
}

/// A limousine takes him home, and its driver hands mother the bill. The car is on its way up while he is
/// still hanging up, glad.
void STAGE_NIMOTSU::callsLimousine() {
    listenTo(hukidashiLimMC, untenTojoMC, untenNoruMC, iemaeHiLimMC, iemaeUntenMC, hiDenwaKakeMC, limMC,
             iemaeLimMC);
    if (ringsAndAnswers(hukidashiLimMC)) return;
    if (finished(hukidashiLimMC)) {
        hide(hukidashiLimMC, hiDenwaKake2MC);
        show(hiDenwaNikkoriMC, limMC);
        soundContorol("SE_CAR_BUUN");
    } else if (finished(hiDenwaNikkoriMC)) {
        denwaMC.gotoAndStop(1);
        hide(hiDenwaNikkoriMC);
        reveal(hiLimTaikiMC);
    } else if (hiLimTaikiMC.visible() && untenTojoMC.currentFrame() == 1 &&
               standsOn(limMC, kLimousineStops)) {
        soundContorol("SE_CAR_TOBIRA");
        show(untenTojoMC);
    } else if (finished(untenTojoMC)) {
        hide(untenTojoMC, hiLimTaikiMC);
        show(untenNoruMC, hiLimNoruMC);
    } else if (finished(hiLimNoruMC)) {
        soundContorol("SE_CAR_TOBIRA");
        hide(untenNoruMC, hiLimNoruMC);
        playAll(limMC);
    } else if (passes(limMC, kWhiteStart)) {
        whiteOut(whiteOutMC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        soundContorol("SE_CAR_BUUN");
        moveTeleportTileLeft();
        stopAll(limMC);
        reveal(iemaeHaikeiMC, iemaeMotherMC);
        show(iemaeLimMC);
    } else if (!iemaeUntenMC.visible() && finished(iemaeLimMC)) {
        soundContorol("SE_CAR_TOBIRA");
        show(iemaeUntenMC, iemaeHiLimMC);
        playAll(iemaeMotherMC);
    } else {
        endAfterHold(iemaeHiLimMC, EndTag::BAD, kCalledLimousine, kBadHold);
    }
}

// The start button.

bool STAGE_NIMOTSU::startPressed() {
    if (hiClearGo1MC.visible()) {
        beginEnding(STEP_CLEAR);
        change(hiClearGo1MC, hiClearGo2MC);
    } else if (hiFirstMC.visible()) {
        beginEnding(STEP_BAD_SONOMAMA);
        change(hiFirstMC, hiSonomamaMC);
    } else {
        return false;
    }
    return true;
}

/// He pushes the loaded cart home, where mother is waiting.
void STAGE_NIMOTSU::goesHomeWithCart() {
    moveBtnVisible(false);
    listenTo(iemaeHiClearMC);
    if (passes(hiClearGo2MC, kWhiteStart)) {
        whiteOut(whiteOutMC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        moveTeleportTileLeft();
        hide(hiClearGo2MC);
        reveal(iemaeHaikeiMC, iemaeMotherClearMC);
        replay(iemaeHiClearMC);
    } else if (const int held = holdOn(iemaeHiClearMC); held == kFanfareAt) {
        soundContorol(kClearCue);
    } else if (held == kClearHold) {
        end(EndTag::CLEAR, kByCart);
    }
}

/// He staggers off with everything, and gets home at dusk, worn out.
void STAGE_NIMOTSU::goesHomeCarryingAll() {
    moveBtnVisible(false);
    listenTo(iemaeHiBadMC);
    if (passes(hiSonomamaMC, kWhiteStart)) {
        whiteOut(whiteOutMC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        moveTeleportTileLeft();
        hide(hiSonomamaMC);
        reveal(iemaeHaikeiYugataMC);
        show(iemaeHiBadMC);
        soundContorol("SE_KARASU");
    } else {
        endAfterHold(iemaeHiBadMC, EndTag::BAD, kCarriedItAll, kBadHold);
    }
}

}  // namespace pellimo

/*
 * Runs a chamber of traps in which the idle step branches into short sequences, some of which
 * return to idle with the scene changed. The left flame gives up an eye, the eye raises two
 * pedestals, and the boulder set off at one of them loosens the lid over the key to the door,
 * provided that the boy dives into the opened coffin in time. `himoMC`, the rabbit's pedestal and
 * a missed dive end badly. Progress is kept largely in which clips are visible, so showing or
 * hiding one can change what the next tap does.
 */
#include "stage/STAGE_BOUKEN.h"

#include <utility>

namespace pellimo {
namespace {

/// The flame's labels: going out, out, and lighting again.
constexpr std::string_view kGoesOut = "kieru";
constexpr std::string_view kOut = "kieru_end";
constexpr std::string_view kLightsAgain = "deru";
/// Where a pedestal's key has been taken, and the trap goes off.
constexpr std::string_view kTrapSprung = "stop";
/// The boulder lands on the pedestals, and later leaves the chamber.
constexpr std::string_view kBoulderLands = "change_mc";
constexpr std::string_view kBoulderGone = "end_shake";
/// The boy's moments in the coffin: diving in from where he stands, and climbing out.
constexpr std::string_view kDivesIn = "dive";
constexpr std::string_view kRunsOff = "hi_nigeru";
constexpr std::string_view kKeyIn = "next";
constexpr std::string_view kUnlocked = "kagiake";
// Both a cue and a signal: `listenTo` sounds it, and `doorOpens` changes the boy's look on the
// same label.
constexpr std::string_view kDoorOpen = "SE_TENMESHI";
constexpr std::string_view kWhiteStart = "white_start";
/// The steps on the clear's last picture at which the fanfare sounds and the play ends.
constexpr int kFanfareAt = 3;
constexpr int kEndAt = 6;

// An entry with a list plays the effects in it instead of its own name: the label SE_ROBOASHI_2_4
// sounds SE_ROBOASHI_2.
const Cue kCues[] = {
    {"SE_ISHIPARA"},
    {"SE_ZIHIBIKI"},
    {"SE_OTOSHIANA"},
    {"SE_KIRAKIRA4"},
    {"SE_KIRAKIRA_LONG"},
    {"SE_KAGI_OCHIRU"},
    {"SE_KAGIKAKE"},
    {"SE_KAGIKAKE_2", {"SE_KAGIKAKE"}},
    {"SE_JARARA"},
    {"SE_ROBOASHI_1"},
    {"SE_ROBOASHI_1_2", {"SE_ROBOASHI_1"}},
    {"SE_ROBOASHI_2"},
    {"SE_ROBOASHI_2_2", {"SE_ROBOASHI_2"}},
    {"SE_ROBOASHI_2_3", {"SE_ROBOASHI_2"}},
    {"SE_ROBOASHI_2_4", {"SE_ROBOASHI_2"}},
    {"SE_ROBOKIDOU"},
    {"SE_ISHIMOVE"},
    {"SE_ISHIMOVE_LONG"},
    {"SE_FIRE_KIERU_2"},
    {"SE_TENMESHI"},
    {"SE_KISHIMU"},
    {"SE_KANNOKE"},
    {"SE_KATAMUKU"},
    {"SE_KATAMUKU_2", {"SE_KATAMUKU"}},
    {"SE_PACHI"},
    {"SE_PAKU"},
    {"SE_NIGERU"},
    {"SE_ACHI"},
    {"SE_KOTON"},
    {"SE_KOTON_2", {"SE_KOTON"}},
    {"SE_KAGISIMERU"},
    {"SE_KATSURA"},
};

}  // namespace

STAGE_BOUKEN::STAGE_BOUKEN(Main& main) : ComicStage(main, "BOUKEN", kCues) {
    initItemArr(ITEM_NO_EYE);
}

void STAGE_BOUKEN::_start() {
    // The flames flicker from the start; the torches' lights stand still.
    playAll(fireHidari.clip("_in"), fireMigi.clip("_in"));
    onTap(himoHitAreaMC, [this] { onHimo(); });
    onTap(honouHidariHitAreaMC, [this] { onHonouHidari(); });
    onTap(honouMigiHitAreaMC, [this] { onHonouMigi(); });
    onTap(iwaKagiHitAreaMC, [this] { onIwaKagi(); });
    onTap(usaKagiHitAreaMC, [this] { onUsaKagi(); });
    onTap(kakushiHitAreaMC, [this] { onKakushi(); });
    onTap(kanokeHitAreaMC, [this] { onKanoke(); });
    onDrop(ITEM_NO_EYE, usagiHitAreaMC, [this] { setEye(); });
    onDrop(ITEM_NO_KAGI, kagiHitAreaMC, [this] { useKey(); });
    // A first play begins with the walk. A retry goes straight on to what `walkIn` leaves behind,
    // the idle step with the walk hidden and the boy revealed, so the two places must stay alike.
    changeAnimStat(STEP_START);
    if (!skipsIntro()) return;
    changeAnimStat(STEP_TAIKI);
    hide(hiTekuMC);
    reveal(hiFirstMC);
}

// Taps also count while the boulder falls, because the coffin is the way out. The other tap
// reactions therefore check for the idle step themselves; without that, a tap on `himoMC` could
// begin the pit ending in the middle of the boulder's.
bool STAGE_BOUKEN::takesTaps() const {
    return animStat == STEP_TAIKI || animStat == STEP_BAD_IWA;
}

void STAGE_BOUKEN::playStep() {
    switch (animStat) {
        case STEP_START: return walkIn();
        case STEP_TAIKI: return watchTorches();
        case STEP_SET_EYE: return pedestalsRise();
        case STEP_HUTA_KATA: return lidRattles();
        case STEP_HUTA_TORE: return lidComesDown();
        case STEP_KANNOKE_INOUT: return inAndOutOfCoffin();
        case STEP_BAD_OCHIRU: return fallIntoPit();
        case STEP_BAD_IWA: return boulderFalls();
        case STEP_BAD_IWA_KAIHI: return hideFromBoulder();
        case STEP_BAD_USA: return statueWakes();
        case STEP_CLEAR: return doorOpens();
    }
}

void STAGE_BOUKEN::walkIn() {
    if (!atLastFrame(hiTekuMC)) return;
    changeAnimStat(STEP_TAIKI);
    hide(hiTekuMC);
    reveal(hiFirstMC);
}

// Idle.

void STAGE_BOUKEN::watchTorches() {
    // While the eye is still there, the left flame is held at its out label so that the eye can be
    // taken. Once the eye is gone, the flame is no longer stopped here.
    if (!eyeStopFlg && eye.visible() && fireHidari.currentLabel() == kOut) {
        eyeStopFlg = true;
        fireHidari.stop();
    }
    // A torch's light went dark when its flame was tapped, and comes back when the flame's clip
    // reaches its last frame. The pairs hold pointers, so the loop acts on the stage's own clips.
    for (auto [fire, light] : {std::pair{&fireHidari, &hikariHidari}, std::pair{&fireMigi, &hikariMigi}}) {
        if (!light->visible() && fire->onLastFrame()) light->setVisible(true);
    }
}

void STAGE_BOUKEN::onHimo() {
    if (animStat != STEP_TAIKI) return;
    beginEnding(STEP_BAD_OCHIRU);
    playAll(himoMC);
}

void STAGE_BOUKEN::onHonouHidari() {
    if (animStat != STEP_TAIKI) return;
    // Only a flame on frame 1 can be put out. A tap while it is going out or lighting again
    // matches neither branch and does nothing.
    if (fireHidari.currentFrame() == 1) {
        soundContorol("SE_FIRE_KIERU_2");
        fireHidari.gotoAndPlay(kGoesOut);
        hikariHidari.setVisible(false);
    } else if (eye.visible() && fireHidari.currentLabel() == kOut) {
        getItem(ITEM_NO_EYE);
        eye.setVisible(false);
        // The stopped flame has to be sent on by hand; it would otherwise stay out.
        fireHidari.gotoAndPlay(kLightsAgain);
    }
}

void STAGE_BOUKEN::onHonouMigi() {
    if (animStat != STEP_TAIKI || fireMigi.currentFrame() != 1) return;
    soundContorol("SE_FIRE_KIERU_2");
    fireMigi.gotoAndPlay(kGoesOut);
    hikariMigi.setVisible(false);
}

void STAGE_BOUKEN::onIwaKagi() {
    if (animStat != STEP_TAIKI) return;
    // Not `beginEnding`, which takes the item bar and the arrows away: from this step the boy can
    // still get back to idle, and he needs the bar for the key.
    changeAnimStat(STEP_BAD_IWA);
    // The boy steps over to the pedestal in the clip of the taking.
    hide(daizaIwaMC, hiFirstMC);
    show(daizaIwaToruMC);
}

void STAGE_BOUKEN::onUsaKagi() {
    if (animStat != STEP_TAIKI) return;
    changeAnimStat(STEP_BAD_USA);
    hide(daizaUsagiMC, hiFirstMC);
    show(daizaUsagiToruMC);
}

void STAGE_BOUKEN::onKakushi() {
    if (animStat != STEP_TAIKI) return;
    // The visible clip tells how far the lid has come: in place it only rattles, slipped it comes
    // down, and after that the key can be taken, once the fall has finished. `pickUp` hides the
    // key, so it is given once.
    if (kakushiHutaMC.visible()) {
        changeAnimStat(STEP_HUTA_KATA);
        playAll(kakushiHutaMC);
    } else if (kakushiHutaZureMC.visible()) {
        changeAnimStat(STEP_HUTA_TORE);
        change(kakushiHutaZureMC, kakushiHutaTapMC);
    } else if (honmonoKagi.visible() && kagiToreruFlg) {
        pickUp(ITEM_NO_KAGI, honmonoKagi);
    }
}

void STAGE_BOUKEN::onKanoke() {
    if (animStat == STEP_BAD_IWA) {
        // He can still dive in while he is startled, once the lid is open. A tap made while he is still
        // taking the key is kept for the moment the trap goes off, so that a quick player is not ignored.
        if (!hiBikkuriMC.visible()) {
            // No rubble yet means that the trap has still to go off, and the tap is kept. Rubble
            // without the startled boy means that he is already running, and the tap is dropped.
            kanokeTapKept = !garekiMC.visible();
            return;
        }
        // Frame 1 is the shut lid and the last frame the open one; taps in between do nothing.
        // With the lid shut, one tap opens it and another is needed to dive, both before the
        // startled clip ends.
        if (kannokeMC.currentFrame() == 1) {
            soundContorol("SE_KANNOKE");
            playAll(kannokeMC);
        } else if (kannokeMC.onLastFrame()) {
            changeAnimStat(STEP_BAD_IWA_KAIHI);
            hide(hiBikkuriMC);
            replayFrom(hiKanokeMC, kDivesIn);
        }
        return;
    }
    if (kannokeMC.currentFrame() == 1) {
        soundContorol("SE_KANNOKE");
        playAll(kannokeMC);
    } else if (kannokeMC.onLastFrame()) {
        changeAnimStat(STEP_KANNOKE_INOUT);
        hide(hiFirstMC);
        // In idle the clip plays from frame 1, not from the dive, and `inAndOutOfCoffin` brings
        // the boy back at its end.
        replay(hiKanokeMC);
    }
}

void STAGE_BOUKEN::setEye() {
    changeAnimStat(STEP_SET_EYE);
    soundContorol("SE_PACHI");
    change(usagiFirstMC, usagiSetEyeMC);
}

void STAGE_BOUKEN::useKey() {
    beginEnding(STEP_CLEAR);
    change(hiFirstMC, hiNikonikoMC);
}

void STAGE_BOUKEN::pedestalsRise() {
    listenTo(usagiSetEyeMC);
    // The statue's clip stays on its last frame, so the test for frame 1 keeps this branch from
    // matching again and shutting out those below. Only the boulder's side is watched; the
    // rabbit's is started along with it.
    if (daizaIwaWakuMC.currentFrame() == 1 && atLastFrame(usagiSetEyeMC)) {
        playAll(daizaIwaWakuMC, daizaUsagiWakuMC);
    } else if (!daizaIwaMC.visible() && finished(daizaIwaWakuMC)) {
        soundContorol("SE_ISHIMOVE_LONG");
        // The open slabs stay in the floor, under both pedestals.
        show(daizaIwaMC, daizaUsagiMC);
    } else if (atLastFrame(daizaIwaMC)) {
        stopSound("SE_ISHIMOVE_LONG");
        // Until now these areas were hidden and took no taps, so neither trap can be set off
        // before the pedestals are up.
        reveal(iwaKagiHitAreaMC, usaKagiHitAreaMC);
        changeAnimStat(STEP_TAIKI);
    }
}

void STAGE_BOUKEN::lidRattles() {
    listenTo(kakushiHutaMC);
    if (!atLastFrame(kakushiHutaMC)) return;
    // The lid is still in place and visible, so a later tap rattles it again.
    changeAnimStat(STEP_TAIKI);
    mcStop(kakushiHutaMC, 1);
}

void STAGE_BOUKEN::lidComesDown() {
    listenTo(kakushiHutaTapMC);
    if (finished(kakushiHutaTapMC)) {
        soundContorol("SE_KOTON");
        change(kakushiHutaTapMC, kakushiHutaOchiruMC);
    } else if (atLastFrame(kakushiHutaOchiruMC)) {
        // The lid stays where it fell, in front of the open niche.
        kagiToreruFlg = true;
        changeAnimStat(STEP_TAIKI);
    }
}

void STAGE_BOUKEN::inAndOutOfCoffin() {
    if (!atLastFrame(hiKanokeMC)) return;
    changeAnimStat(STEP_TAIKI);
    reveal(hiFirstMC);
    putAway(hiKanokeMC);
}

// The pit.

void STAGE_BOUKEN::fallIntoPit() {
    listenTo(himoMC, hiBadOchiruMC);
    // `himoMC` stays on its last frame. Without the test on `hiBadOchiruMC` this branch would
    // match on every step, and the one that ends the play would not be reached.
    if (!hiBadOchiruMC.visible() && atLastFrame(himoMC)) {
        soundContorol("SE_ISHIMOVE");
        change(hiFirstMC, hiBadOchiruMC);
    } else if (atLastFrame(hiBadOchiruMC)) {
        end(EndTag::BAD, kPit);
    }
}

// The boulder.

void STAGE_BOUKEN::shakeWhileRubbleFalls() {
    if (shakeStopFlg || !garekiMC.visible()) return;
    startShakeScreen();
    zikoAnim();
}

// Called from both boulder steps, since the boy may dive in before or after the boulder lands.
// True means that this step was used for one of the two changes, and the caller does nothing
// further with the boulder.
bool STAGE_BOUKEN::boulderCrushesPedestals() {
    if (passes(iwaMC, kBoulderLands)) {
        hide(daizaIwaToruMC, daizaUsagiMC, daizaIwaWakuMC, daizaUsagiWakuMC);
        reveal(daizaGarekiMC);
        return true;
    }
    if (passes(iwaMC, kBoulderGone)) {
        // The stage is put back where it stood, wherever in its cycle the shake was.
        stopShakeScreen();
        hide(garekiMC);
        shakeStopFlg = true;
        return true;
    }
    return false;
}

void STAGE_BOUKEN::boulderFalls() {
    shakeWhileRubbleFalls();
    listenTo(iwaMC, daizaIwaToruMC);
    // The rubble keeps the trap from going off twice while it is on show, and `shakeStopFlg` does
    // so after it has been hidden.
    if (!garekiMC.visible() && !shakeStopFlg && passes(daizaIwaToruMC, kTrapSprung)) {
        soundContorol("SE_ISHIPARA");
        show(garekiMC, iwaMC);
        change(hiFirstMC, hiBikkuriMC);
        soundContorol("SE_ACHI");
        // This has to follow the change to `hiBikkuriMC`, because `onKanoke` would otherwise just
        // keep the tap again. The flag is cleared as it is read. If the lid was already open he
        // dives at once; if it was shut, the kept tap opens it.
        if (std::exchange(kanokeTapKept, false)) onKanoke();
    } else if (finished(hiBikkuriMC)) {
        soundContorol("SE_NIGERU");
        // From here `hiBikkuriMC` is hidden, so the coffin no longer takes him and the boulder's
        // last frame ends the play.
        change(hiBikkuriMC, hiBadNigeruMC);
    } else if (!boulderCrushesPedestals() && atLastFrame(iwaMC)) {
        end(EndTag::BAD, kBoulder);
    }
}

void STAGE_BOUKEN::hideFromBoulder() {
    shakeWhileRubbleFalls();
    listenTo(iwaMC, daizaIwaToruMC, kakushiHutaZureMC);
    if (boulderCrushesPedestals()) return;
    // `finished` asks for a visible clip, so hiding the boulder lets the next steps go on to the
    // branch below. Swapping the lid's clips is also what makes a later tap bring it down.
    if (finished(iwaMC)) {
        hide(iwaMC, kakushiHutaMC);
        show(kakushiHutaZureMC);
        // He climbs out as the lid slips.
        playAll(hiKanokeMC);
    } else if (atLastFrame(kakushiHutaZureMC) && atLastFrame(hiKanokeMC)) {
        // Both clips must be done, whichever is longer, before taps are answered again.
        changeAnimStat(STEP_TAIKI);
        putAway(hiKanokeMC);
        reveal(hiFirstMC);
        // The pedestals are crushed, so their areas go too; a tap there would set off a trap a
        // second time.
        hide(iwaKagiHitAreaMC, usaKagiHitAreaMC);
        reveal(kakushiHitAreaMC);
    }
}

// The stone rabbit.

void STAGE_BOUKEN::statueWakes() {
    listenTo(daizaUsagiToruMC, usagiBadKidouMC, usagiBadMoveMC);
    if (usagiBadMove2MC.visible()) listenTo(usagiBadMove2MC.clip("_in"));
    // The statue's three clips follow one another, and one of them is on show from the moment it
    // wakes. Any of them being visible therefore means that the trap has already gone off.
    if (!usagiBadKidouMC.visible() && !usagiBadMoveMC.visible() && !usagiBadMove2MC.visible() &&
        passes(daizaUsagiToruMC, kTrapSprung)) {
        change(usagiSetEyeMC, usagiBadKidouMC);
        // He stands with the key he has taken, and sees the statue stir.
        hide(hiTaiki);
        reveal(hiFirstMC, hiMotsu);
    } else if (hiFirstMC.visible() && atLastFrame(usagiBadKidouMC)) {
        hide(hiFirstMC);
        show(hiBikkuriUsagiMC);
        soundContorol("SE_ACHI");
    } else if (usagiBadKidouMC.visible() && atLastFrame(hiBikkuriUsagiMC)) {
        // The statue waits on its last waking frame until the boy's fright has played out. Hiding
        // `usagiBadKidouMC` here closes this branch, so the later ones are reached while he is
        // still on his last frame.
        change(usagiBadKidouMC, usagiBadMoveMC);
    } else if (finished(usagiBadMoveMC)) {
        soundContorol("SE_ROBOASHI_2");
        change(usagiBadMoveMC, usagiBadMove2MC);
    } else if (passes(usagiBadMove2MC, kRunsOff)) {
        soundContorol("SE_NIGERU");
        change(hiBikkuriUsagiMC, hiBadNigeruMC);
    } else if (atLastFrame(usagiBadMove2MC)) {
        end(EndTag::BAD, kRabbitStatue);
    }
}

// The door.

void STAGE_BOUKEN::doorOpens() {
    listenTo(tobiraKagiMC, tobiraLock, tobiraOpenMC);
    if (passes(hiNikonikoMC, kKeyIn)) {
        show(tobiraKagiMC);
    } else if (passes(tobiraKagiMC, kUnlocked)) {
        // Nothing sounds here: the lock's own bolt rattles as it slides.
        soundContorol("SE_KAGIAKE");
        tobiraLock.play();
    } else if (tobiraFirstMC.visible() && atLastFrame(tobiraLock)) {
        soundContorol("SE_KISHIMU");
        // Hiding `tobiraFirstMC` keeps the lock, which stays on its last frame, from opening the
        // door again.
        change(tobiraFirstMC, tobiraOpenMC);
    } else if (passes(tobiraOpenMC, kDoorOpen)) {
        change(hiNikonikoMC, hiNikoniko2MC);
    } else if (passes(tobiraOpenMC, kWhiteStart)) {
        whiteOut(whiteOutMC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        soundContorol("SE_KIRAKIRA_LONG");
        // The scene is changed while the cover is white, so the player does not see the swap.
        stopAll(hiNikoniko2MC);
        hide(tobiraOpenMC);
        reveal(ClearHaikeiMC);
        show(hiClearMC, ClearKirakiraMC);
    } else if (passes(whiteOutMC, kWhiteEndLabel)) {
        playAll(hiClearMC);
    }
    // `holdOn` adds to its count at each call, so it is asked once per step and the result kept.
    // It gives 0 until the clip is on its last frame, then 1, 2, 3 for the fanfare, and 6 for the
    // end.
    const int held = holdOn(hiClearMC);
    if (held == kFanfareAt) soundContorol(kClearCue);
    if (held == kEndAt) end(EndTag::CLEAR, kThroughTheDoor);
}

}  // namespace pellimo

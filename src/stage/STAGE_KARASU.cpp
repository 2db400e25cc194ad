/*
 * Runs the scene as a state machine: taps set animStat, and playStep hands each step to the method
 * for that state, after moving the clouds. Sending the cat sets karasuGekitaiFlg when the fight is
 * over, and that flag alone decides whether the boy's walk to the card ends in STEP_CLEAR or
 * STEP_BAD. The card can be tapped before or after the fight, but not during it.
 */
#include "stage/STAGE_KARASU.h"

namespace pellimo {
namespace {

constexpr double CLOUD_START_X = -1280;
constexpr double CLOUD_END_X = 0;
/// The frame of the cat's hit area that lies over the dustbin, where it sleeps after the fight.
constexpr int kCatOnTheBin = 2;

const Cue kCues[] = {
    {"SE_NYAN"},
    {"SE_GASAGOSO"},
    {"SE_PAKU"},
    {"SE_SHOCK"},
    {"SE_POKAPOKA"},
    {"SE_KA"},
    {"SE_KA_2", {"SE_KA"}},
    {"SE_HABATAKI"},
    {"SE_HABATAKI_2", {"SE_HABATAKI"}},
    {"SE_KARASU", {"SE_HABATAKI", "SE_KARASU"}},
};

}  // namespace

STAGE_KARASU::STAGE_KARASU(Main& main) : ComicStage(main, "KARASU", kCues) {}

void STAGE_KARASU::_start() {
    nekoFirstMC.clip("_in").play();
    onTap(clip("_cardHitAreaMC"), [this] { onCard(); });
    onTap(nekoHitAreaMC, [this] { onNeko(); });
    onTap(karasuHitAreaMC, [this] { onKarasu(); });
    // takesTaps waits for this clip's last frame, so a skipped intro has to leave it there.
    if (skipsIntro()) hiFirstMC.gotoAndStop(hiFirstMC.totalFrames());
}

bool STAGE_KARASU::takesTaps() const {
    return (animStat == STEP_TAIKI && playStartAnim && hiFirstMC.onLastFrame()) || animStat == STEP_NEKO_END;
}

void STAGE_KARASU::playStep() {
    driftClouds();
    switch (animStat) {
        case STEP_NEKO_ATTACK: return catAttacks();
        case STEP_CARD: return boyGoesForCard();
        case STEP_BAD: return crowTakesCard();
        case STEP_CLEAR: return clearAfter(hiClearMC, kCardWon);
    }
}

void STAGE_KARASU::onCard() {
    changeAnimStat(STEP_CARD);
    change(hiFirstMC, hiMoveMC);
    if (!karasuGekitaiFlg) change(karasuFirstMC, karasuBadMoveMC);
}

void STAGE_KARASU::onNeko() {
    changeAnimStat(STEP_NEKO_ATTACK);
    // Stays hidden after the fight, when the crow has gone.
    karasuHitAreaMC.setVisible(false);
    nekoFirstMC.play();
}

/// The two clouds take turns at crossing the sky.
void STAGE_KARASU::driftClouds() {
    // The exact comparison works because x moves by whole units: from -1280, 1280 steps of 1 land
    // on 0. A stride that jumped over 0 would let the cloud drift on without a change of turn.
    if (moveCloud->x() == CLOUD_END_X) {
        moveCloud->setVisible(false);
        moveCloud->setX(CLOUD_START_X);
        moveCloud = moveCloud == &cloud1MC ? &cloud2MC : &cloud1MC;
        moveCloud->setVisible(true);
    }
    moveCloud->setX(moveCloud->x() + 1);
}

// nekoStep only moves forward, so tapping the cat again after the fight doesn't replay it.
void STAGE_KARASU::catAttacks() {
    if (nekoStep == Attack::Leaping) listenTo(nekoDetekuruMC);
    if (nekoStep == Attack::Rustling && nekoFirstMC.onLastFrame()) {
        nekoStep = Attack::Leaping;
        change(nekoFirstMC, nekoDetekuruMC);
    }
    if (nekoStep == Attack::Leaping && nekoDetekuruMC.onLastFrame()) {
        nekoStep = Attack::Scuffling;
        change(nekoDetekuruMC, nekoJitabataMC);
        change(karasuFirstMC, karasuShockMC);
        soundContorol("SE_POKAPOKA");
        soundContorol("SE_SHOCK");
    }
    // The crow's inner clip sets the length of the scuffle, not the cat's.
    if (nekoStep == Attack::Scuffling && karasuShockMC.clip("_karasu").onLastFrame()) {
        nekoStep = Attack::CrowFleeing;
        change(nekoJitabataMC, nekoSleepMC);
        nekoHitAreaMC.gotoAndStop(kCatOnTheBin);
        change(karasuShockMC, karasuNigeruMC);
        stopSound("SE_POKAPOKA");
        soundContorol("SE_PAKU");
    }
    listenTo(karasuNigeruMC);
    if (nekoStep == Attack::CrowFleeing && karasuNigeruMC.onLastFrame()) {
        changeAnimStat(STEP_NEKO_END);
        karasuGekitaiFlg = true;
    }
}

void STAGE_KARASU::boyGoesForCard() {
    listenTo(karasuBadMC);
    // The crow swoops while the boy is still walking; its clip then runs on into STEP_BAD.
    if (passes(hiMoveMC, "KARASU_START") && !karasuGekitaiFlg) change(karasuBadMoveMC, karasuBadMC);
    if (!hiMoveMC.onLastFrame()) return;
    if (karasuGekitaiFlg) {
        hide(cardMC, cardKirakiraMC);
        change(hiMoveMC, hiClearMC);
        changeAnimStat(STEP_CLEAR);
    } else {
        change(hiMoveMC, hiBadMC);
        changeAnimStat(STEP_BAD);
    }
}

void STAGE_KARASU::crowTakesCard() {
    listenTo(karasuBadMC);
    if (passes(karasuBadMC, "CARD_GET")) hide(cardMC, cardKirakiraMC);
    if (karasuBadMC.onLastFrame()) end(EndTag::BAD4, kCardSnatched);
}

}  // namespace pellimo

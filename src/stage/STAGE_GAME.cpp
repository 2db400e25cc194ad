#include "stage/STAGE_GAME.h"

namespace pellimo {
namespace {

/// The rabbit rests on these after its first and its second tap, and goes on from the others.
constexpr std::string_view kRabbitFallen = "step1_end";
constexpr std::string_view kRabbitUnzipping = "step2";
constexpr std::string_view kRabbitUnzipped = "step3";
constexpr std::string_view kRabbitGivesDisc = "step4";
/// The curtain rests on these, shut and open.
constexpr std::string_view kCurtainShut = "open_start";
constexpr std::string_view kCurtainOpen = "open";
/// Where the boy's zombie game lets the father in.
constexpr std::string_view kFatherComesIn = "in_father";
/// From here the sister at her toy stove looks up at the father coming in, starts when her brother does, and
/// laughs at him once he has fainted.
constexpr std::string_view kSisterSeesFather = "sees_father";
/// The hero's run through the grass, on which the clear does not count.
constexpr std::string_view kRunThroughGrass = "SE_RUN_SIBAFU";
/// The clear's fanfare sounds on the third step on its last picture, and the play ends on the seventh.
constexpr int kFanfareCount = 3;
constexpr int kClearCount = 7;

const Cue kCues[] = {
    {"SE_HURIKAKE"},
    {"SE_SUITEKI3"},
    {"SE_SUITEKI3_2", {"SE_SUITEKI3"}},
    {"SE_SUITEKI3_3", {"SE_SUITEKI3"}},
    {"SE_SUITEKI3_4", {"SE_SUITEKI3"}},
    {"SE_OPEN_CASE"},
    {"SE_SOUKAN"},
    {"SE_CODE"},
    {"SE_ZOMBIE_IKI"},
    {"SE_NYU3"},
    {"SE_PYUI"},
    {"SE_FOON"},
    {"SE_RUN_SIBAFU"},
    {"SE_KATEN"},
    {"SE_ZIPPER"},
    {"SE_PAKU"},
    {"SE_TANA"},
    {"SE_ACHI"},
    {"SE_KATAKATA_FADE"},
    {"SE_MOVE_CURSOR"},
    {"SE_KIRAN"},
    {"SE_GAAN"},
    {"BGM_ZOMBIE"},
    {"BGM_COOK"},
    {"BGM_DORAGON"},
};

}  // namespace

STAGE_GAME::STAGE_GAME(Main& main) : ComicStage(main, "GAME", kCues) {
    initItemArr(ITEM_NO_DISC_BOUKEN);
}

const STAGE_GAME::Disc* STAGE_GAME::discOf(Content content) {
    for (const Disc& disc : kDiscs) {
        if (disc.content == content) return &disc;
    }
    return nullptr;
}

void STAGE_GAME::_start() {
    kidou.setVisible(false);
    standAke.setVisible(false);
    for (const Disc& disc : kDiscs) {
        tvGameMC.clip(disc.name).setVisible(false);
        discInLid(disc).setVisible(false);
    }

    onTap(codeHitAreaMC, [this] { onCode(); });
    onTap(curtainHitAreaMC, [this] { onCurtain(); });
    onTap(curtainCloseHitAreaMC, [this] { onCurtainClose(); });
    onTap(controllerHitAreaMC, [this] { onController(); });
    onTap(usagiHitAreaMC, [this] { onUsagi(); });
    onTap(donutHitAreaMC, [this] { onDonut(); });
    onTap(tobiraHitAreaMC, [this] { onTobira(); });
    onTap(tobiraCloseHitAreaMC, [this] { onTobiraClose(); });
    onTap(gameHitAreaMC, [this] { onGame(); });
    onTap(gameDiscHitAreaMC, [this] { onGameDisc(); });
    onDrop(ITEM_NO_CONTROLLER, hiHitAreaMC, [this] { giveController(); });
    for (const Disc& disc : kDiscs) {
        refuseDrop(disc.item, gameHitAreaMC, [this] { return !lidOpen(); });
        onDrop(disc.item, gameHitAreaMC, [this, &disc] { insertDisc(disc); });
    }

    changeAnimStat(STEP_START);
    inGameIdx = IN_ZOMBIE;
    // A retry starts the boy and his bubble at once, without waiting for the title call.
    if (skipsIntro()) startPlayMC();
}

void STAGE_GAME::playStep() {
    switch (animStat) {
        case STEP_START: return introPlays();
        case STEP_TAIKI: return readyStartButton();
        case STEP_BAD_ZOMBIE: return zombieGame();
        case STEP_BAD_COOK: return cookingGame();
        case STEP_CLEAR: return adventureGame();
    }
}

/// He asks for his controller, and the arrows and the start button wait until he has.
void STAGE_GAME::introPlays() {
    startBtnVisible(false);
    hideMoveAndStartBtn();
    if (!atLastFrame(hukidashiConMC)) return;
    changeAnimStat(STEP_TAIKI);
    hide(hukidashiConMC);
    moveBtnVisible(true);
}

void STAGE_GAME::readyStartButton() {
    if (dispStartBtnFlg && !getStartBtnVisible()) startBtnVisible(true);
    if (!dispStartBtnFlg) startBtnVisible(false);
    if (holdsController() && pluggedIn()) dispStartBtnFlg = true;
    greyStartWhileBusy();
}

bool STAGE_GAME::canPlay() const {
    return inGameIdx != IN_BLANK && pluggedIn() && holdsController();
}

void STAGE_GAME::onCode() {
    if (!pluggedIn()) {
        gameCodeMC.gotoAndStop(kPluggedIn);
        show(kidou);
        soundContorol("SE_CODE");
        soundContorol("SE_FOON");
    } else {
        gameCodeMC.gotoAndStop(kUnplugged);
        hide(kidou);
        soundContorol("SE_CODE");
    }
}

void STAGE_GAME::onCurtain() {
    if (curtainMC.currentLabel() != kCurtainShut) return;
    playAll(curtainMC);
    soundContorol("SE_KATEN");
    curtainCloseHitAreaMC.setVisible(true);
    curtainHitAreaMC.setVisible(false);
    if (controllerMC.visible()) controllerHitAreaMC.setVisible(true);
}

void STAGE_GAME::onCurtainClose() {
    if (curtainMC.currentLabel() != kCurtainOpen) return;
    playAll(curtainMC);
    soundContorol("SE_KATEN");
    curtainCloseHitAreaMC.setVisible(false);
    curtainHitAreaMC.setVisible(true);
    controllerHitAreaMC.setVisible(false);
}

void STAGE_GAME::onController() {
    if (controllerMC.visible() && curtainMC.currentLabel() == kCurtainOpen) takeController();
}

/// It flops over onto its face, its zip opens, and the disc comes out of its back.
void STAGE_GAME::onUsagi() {
    const std::string_view at = usagiMC.currentLabel();
    if (usagiMC.currentFrame() == 1) {
        playAll(usagiMC);
    } else if (at == kRabbitFallen) {
        soundContorol("SE_ZIPPER");
        usagiMC.gotoAndPlay(kRabbitUnzipping);
    } else if (at == kRabbitUnzipped) {
        usagiMC.gotoAndPlay(kRabbitGivesDisc);
        getItem(ITEM_NO_DISC_BOUKEN);
        usagiHitAreaMC.setVisible(false);
    }
}

void STAGE_GAME::onDonut() {
    getItem(ITEM_NO_DISC_COOK);
    donutHitAreaMC.setVisible(false);
    donutMC.clip("_disc").setVisible(false);
}

void STAGE_GAME::onTobira() {
    if (!standOpen()) {
        soundContorol("SE_TANA");
        openStand();
    } else if (controllerMC.visible()) {
        takeController();
    } else {
        soundContorol("SE_TANA");
        closeStand();
    }
}

void STAGE_GAME::onTobiraClose() {
    if (!standOpen()) return;
    soundContorol("SE_TANA");
    closeStand();
    hideController();
}

void STAGE_GAME::openStand() {
    standAke.setVisible(true);
    standShime.setVisible(false);
    tobiraCloseHitAreaMC.setVisible(true);
    if (!getControllerFlg) controllerMC.setVisible(true);
}

void STAGE_GAME::closeStand() {
    standAke.setVisible(false);
    standShime.setVisible(true);
    tobiraCloseHitAreaMC.setVisible(false);
}

void STAGE_GAME::takeController() {
    getItem(ITEM_NO_CONTROLLER);
    hideController();
    getControllerFlg = true;
}

// The area over the controller goes with it, so that it never lies over the shut door.
void STAGE_GAME::hideController() {
    controllerMC.setVisible(false);
    controllerHitAreaMC.setVisible(false);
}

void STAGE_GAME::onGame() {
    soundContorol("SE_OPEN_CASE");
    lidOpen() ? closeLid() : openLid();
}

void STAGE_GAME::onGameDisc() {
    if (!lidOpen()) return;
    if (const Disc* inside = discOf(inGameIdx)) {
        discInLid(*inside).setVisible(false);
        getItem(inside->item);
        inGameIdx = IN_BLANK;
    } else {
        soundContorol("SE_OPEN_CASE");
        closeLid();
    }
}

void STAGE_GAME::openLid() {
    gameBaseMC.setVisible(false);
    gameOpenMC.setVisible(true);
    gameDiscHitAreaMC.setVisible(true);
    for (const Disc& disc : kDiscs) discInLid(disc).setVisible(disc.content == inGameIdx);
}

void STAGE_GAME::closeLid() {
    gameBaseMC.setVisible(true);
    gameOpenMC.setVisible(false);
    gameDiscHitAreaMC.setVisible(false);
}

void STAGE_GAME::giveController() {
    soundContorol("SE_PAKU");
    change(hiFirstMC, hiGetControllerMC);
}

/// The disc that was inside comes back into the bar.
void STAGE_GAME::insertDisc(const Disc& disc) {
    for (const Disc& each : kDiscs) discInLid(each).setVisible(each.content == disc.content);
    if (const Disc* inside = discOf(inGameIdx)) {
        getItem(inside->item);
    } else {
        soundContorol("SE_OPEN_CASE");
    }
    inGameIdx = disc.content;
}

/// The disc inside decides the game.
bool STAGE_GAME::startPressed() {
    const Disc* inside = discOf(inGameIdx);
    if (!inside) return false;
    beginEnding(inside->content == IN_ZOMBIE ? STEP_BAD_ZOMBIE
                : inside->content == IN_COOK ? STEP_BAD_COOK
                                             : STEP_CLEAR);
    if (lidOpen()) closeLid();
    hide(tvFirstMC, hiGetControllerMC);
    for (const Disc& disc : kDiscs) tvGameMC.clip(disc.name).setVisible(&disc == inside);
    show(tvGameMC);
    switch (inside->content) {
        case IN_ZOMBIE:
            show(hiBadZombieMC);
            soundContorol("BGM_ZOMBIE");
            break;
        case IN_COOK:
            // There is only one sister: the one who plays along takes the place of the one at her toy stove.
            hide(maFirstMC);
            show(hiBadCookMC, maBadCookMC);
            soundContorol("BGM_COOK");
            break;
        default:
            show(hiClearMC);
            soundContorol("BGM_DORAGON");
            break;
    }
    return true;
}

/// The father comes in from his bath while the zombie on the television comes closer.
void STAGE_GAME::zombieGame() {
    MovieClip& game = tvGameMC.clip("_zombie");
    listenTo(game, game.clip("_in"), hiBadZombieMC, fatherBadMC);
    if (passes(hiBadZombieMC, kFatherComesIn)) {
        show(fatherBadMC);
        replayFrom(maFirstMC, kSisterSeesFather);
    } else if (finished(hiBadZombieMC)) {
        end(EndTag::BAD, kTooScary);
    }
}

/// The sister cooks along with the game, on her brother.
void STAGE_GAME::cookingGame() {
    MovieClip& game = tvGameMC.clip("_cook");
    listenTo(game, game.clip("_in"), hiBadCookMC);
    if (finished(hiBadCookMC)) end(EndTag::BAD, kCookedBrother);
}

/// The hero sets off, and so does the boy.
void STAGE_GAME::adventureGame() {
    MovieClip& game = tvGameMC.clip("_bouken");
    listenTo(game, hiClearMC);
    if (!atLastFrame(hiClearMC) || game.currentLabel() == kRunThroughGrass) return;
    ++endCount;
    if (endCount == kFanfareCount) soundContorol(kClearCue);
    if (endCount < kClearCount) return;
    stopSound(kRunThroughGrass);
    end(EndTag::CLEAR, kAdventureBegins);
}

}  // namespace pellimo

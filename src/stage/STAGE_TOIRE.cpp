#include "stage/STAGE_TOIRE.h"

namespace pellimo {
namespace {

/// The intro's slides from the toilet back to the boy's room, one tile each.
constexpr std::string_view kFirstSlide = "TILE_MOVE";
constexpr std::string_view kSecondSlide = "TILE_MOVE_2";
/// Where a walk from one tile to the next asks for the view to follow.
constexpr std::string_view kNextTile = "MOVE_TILE";
/// Where the boy passes the locked door, and the ghost behind it tries the knob.
constexpr std::string_view kPassingDoor = "GACHA";
/// Where the ghost of the toilet jumps out at the boy.
constexpr std::string_view kGhostJumps = "GHOST";
/// In a ghost's jump: the boy starts; and the ghost laughs, at which he cries.
constexpr std::string_view kBoyStarts = "BIKKURI";
constexpr std::string_view kGhostLaughs = "SE_GHOST_WARA";
/// The toilet door: at rest open; shut behind the boy; and the flush.
constexpr std::string_view kDoorAtRest = "OPEN";
constexpr std::string_view kDoorShut = "CLOSE";
constexpr std::string_view kFlush = "SE_JAAA";
/// Where the boy, back from the toilet, meets his mother.
constexpr std::string_view kMotherComes = "MOTHER_START";
/// How long an open door stands shut before the key turns in it.
constexpr double kLockDelay = 0.5;
/// Steps that find a crying boy on his last frame before the play ends.
constexpr int kCryingHold = 10;
/// How far the go-forward button moves when the boy passes on to the next tile.
constexpr double kTileWidth = 640;

const Cue kCues[] = {
    {"SE_KOWAI"},
    {"SE_ODOKASHI"},
    {"SE_TUKAMU"},
    {"SE_GHOST_WARA"},
    {"SE_GHOST_TOJO"},
    {"SE_GHOST_KIE"},
    {"SE_KIRA"},
    {"SE_KAGITORU"},
    {"SE_KAGISIMERU"},
    {"SE_KAGISIMERU_2", {"SE_KAGISIMERU"}},
    {"SE_KATAKATA", {"SE_KATAKATA_FADE"}},
    {"SE_KOKERU_2"},
    {"SE_DOANOBU"},
    {"SE_DOA_OPEN"},
    {"SE_DOA_CLOSE"},
    {"SE_DENKI"},
    {"SE_ACHI"},
    {"SE_DOOR_OPEN"},
    {"SE_JAAA"},
    {"SE_NIGERU"},
    {"SE_KIRA_SHORT"},
    {"SE_JAGUCHI"},
};

}  // namespace

STAGE_TOIRE::STAGE_TOIRE(Main& main) : ComicStage(main, "TOIRE", kCues) {
    initItemArr(ITEM_NO_KAGI);
}

void STAGE_TOIRE::_start() {
    changeAnimStat(STEP_START);
    shinkoStep = kFirstTile;
    registerTaps();
    registerDrops();
    if (skipsIntro()) skipIntro();
}

void STAGE_TOIRE::registerTaps() {
    onTap(denkiFirstHitAreaMC, [this] { onDenkiFirst(); });
    onTap(kagiHitAreaMC, [this] { pickUp(ITEM_NO_KAGI, kagiHitAreaMC, kagi); });
    onTap(tobiraHitAreaMC, [this] { onTobira(); });
    onTap(denkiLastHitAreaMC, [this] { onDenkiLast(); });
    onTap(meganeHitAreaMC, [this] { pickUp(ITEM_NO_MEGANE, meganeHitAreaMC, megane); });
    onTap(nagasuHitAreaMC, [this] { onNagasu(); });
}

void STAGE_TOIRE::registerDrops() {
    onDrop(
        ITEM_NO_KAGI, tobiraHitAreaMC, [this] { lockOpenDoor(); }, [this] { return doorIsOpen(); });
    onDrop(ITEM_NO_KAGI, tobiraHitAreaMC, [this] { turnKey(); });
    onDrop(ITEM_NO_MEGANE, motherHitAreaMC, [this] { giveGlassesToMother(); });
    onDrop(
        ITEM_NO_MEGANE, ghostLastHitAreaMC, [this] { giveGlassesToGhost(); },
        [this] { return ghostLastHitAreaMC.visible(); });
}

/// A retry opens on the first tile, with the boy already waiting there.
void STAGE_TOIRE::skipIntro() {
    retryTileNo = kFirstTile;
    mcStop(firstAnimMC, firstAnimMC.totalFrames());
    hide(firstAnimMC);
    mcStop(hiFirstTaikiMC, hiFirstTaikiMC.totalFrames());
    changeAnimStat(STEP_TAIKI);
}

bool STAGE_TOIRE::takesStart() const {
    return animStat == STEP_TAIKI || animStat == STEP_DOOR_GACHA;
}

void STAGE_TOIRE::startPlayMC() {
    playAll(firstAnimMC);
}

void STAGE_TOIRE::playStep() {
    switch (animStat) {
        case STEP_START: return introduce();
        case STEP_FIRST_LIGHT_ON: return firstLightComesOn();
        case STEP_FIRST_TUKA: return boyCrossesFirstTile();
        case STEP_SECOND_TUKA: return boyCrossesSecondTile();
        case STEP_DOOR_GACHA: return knobRattles();
        case STEP_LOCK_AITERU: return waitBeforeLocking();
        case STEP_LOCK: return keyTurns();
        case STEP_NAGARERU: return ghostIsFlushed();
        case STEP_MEGANE_MAMA: return motherPutsGlassesOn();
        case STEP_MEGANE_GHOST: return ghostTakesGlasses();
        case STEP_BAD_FIRST: return ghostInTheDark();
        case STEP_BAD_SECOND: return handAtTheDoor();
        case STEP_BAD_FINAL_GHOST: return ghostInTheToilet(ghostLastBaaMC);
        case STEP_BAD_FINAL_GHOST_2: return ghostInTheToilet(ghostGrasanLastBaaMC);
        case STEP_BAD_FINAL_MOTHER: return motherFrightensBoy();
        case STEP_CLEAR: return boyIsDone();
    }
}

// The player.

void STAGE_TOIRE::onDenkiFirst() {
    changeAnimStat(STEP_FIRST_LIGHT_ON);
    hide(denkiFirstHitAreaMC, ghostFirstMC);
    reveal(haikeiFirstLightMC);
    show(ghostFirstKieruMC);
    soundContorol("SE_DENKI");
}

void STAGE_TOIRE::onTobira() {
    if (!lockTobira) {
        soundContorol(kStopCue);
        if (doorIsOpen()) return closeDoor();
        reveal(doorMC);
        hide(doorCloseMC, doorNobuMC);
        return soundContorol("SE_DOA_OPEN");
    }
    if (!doorNobuMC.visible()) return;
    changeAnimStat(STEP_DOOR_GACHA);
    hide(doorNobuMC);
    replay(doorNobuGachaMC);
    soundContorol("SE_DOANOBU");
}

void STAGE_TOIRE::closeDoor() {
    hide(doorMC);
    reveal(doorCloseMC);
    show(doorNobuMC);
    soundContorol("SE_DOA_CLOSE");
}

void STAGE_TOIRE::onDenkiLast() {
    hide(denkiLastHitAreaMC);
    reveal(haikeiLastLightMC, toireMC, toireLeverMC, nagasuHitAreaMC, ghostLastHitAreaMC);
    show(ghostLastMC);
    soundContorol("SE_DENKI");
}

void STAGE_TOIRE::onNagasu() {
    changeAnimStat(STEP_NAGARERU);
    hide(ghostLastMC);
    show(ghostLastJaaMC);
    replay(toireLeverMC);
    soundContorol("SE_JAGUCHI");
}

void STAGE_TOIRE::lockOpenDoor() {
    changeAnimStat(STEP_LOCK_AITERU);
    soundContorol(kStopCue);
    closeDoor();
}

void STAGE_TOIRE::turnKey() {
    changeAnimStat(STEP_LOCK);
    playAll(kagiMC);
}

void STAGE_TOIRE::giveGlassesToMother() {
    changeAnimStat(STEP_MEGANE_MAMA);
    change(motherFirstMC, motherMeganeMC);
    soundContorol("SE_KIRA");
}

void STAGE_TOIRE::giveGlassesToGhost() {
    changeAnimStat(STEP_MEGANE_GHOST);
    change(ghostLastMC, ghostLastMeganeMC);
}

// Going forward: on the first two tiles the boy passes on once their danger has been dealt with, and on the
// last one he goes in, whatever waits for him there.

bool STAGE_TOIRE::startPressed() {
    switch (shinkoStep) {
        case kFirstTile:
            if (haikeiFirstLightMC.visible()) {
                passFirstTile();
                return false;
            }
            walkIntoDark();
            return true;
        case kSecondTile:
            if (lockTobira) {
                passSecondTile();
                return false;
            }
            walkPastDoor();
            return true;
        default:
            if (!haikeiLastLightMC.visible()) {
                walkToGhost(STEP_BAD_FINAL_GHOST);
            } else if (ghostLastMC.visible()) {
                walkToGhost(STEP_BAD_FINAL_GHOST_2);
            } else {
                walkIntoToilet(motherFirstMC.visible() ? STEP_BAD_FINAL_MOTHER : STEP_CLEAR);
            }
            return true;
    }
}

void STAGE_TOIRE::passFirstTile() {
    changeAnimStat(STEP_FIRST_TUKA);
    change(hiFirstTaikiMC, hiFirstTukaMC);
}

void STAGE_TOIRE::passSecondTile() {
    changeAnimStat(STEP_SECOND_TUKA);
    change(hiFirstTukaMC, hiSecondTukaMC);
}

void STAGE_TOIRE::walkIntoDark() {
    beginEnding(STEP_BAD_FIRST);
    change(hiFirstTaikiMC, hiFirstBadWalkMC);
    // The ghost holds still while he comes, and drifts on.
    stopAll(ghostFirstIn);
    ghostFirstMC.play();
}

void STAGE_TOIRE::walkPastDoor() {
    beginEnding(STEP_BAD_SECOND);
    change(hiFirstTukaMC, hiSecondBadWalkMC);
    show(ghostSecondHandMC);
    if (doorIsOpen()) return;
    hide(doorNobuMC);
    replay(doorNobuGachaMC);
    soundContorol("SE_DOANOBU");
}

void STAGE_TOIRE::walkToGhost(Step step) {
    beginEnding(step);
    change(hiSecondTukaMC, hiLastBadWalkMC);
}

void STAGE_TOIRE::walkIntoToilet(Step step) {
    beginEnding(step);
    change(hiSecondTukaMC, hiLastWalkMC);
}

// The steps.

void STAGE_TOIRE::holdButtons() {
    startBtnVisible(false);
    moveBtnVisible(false);
}

void STAGE_TOIRE::backToIdle() {
    changeAnimStat(STEP_TAIKI);
    startBtnVisible(true);
    moveBtnVisible(true);
}

void STAGE_TOIRE::introduce() {
    holdButtons();
    if (passes(firstAnimMC, kFirstSlide) || passes(firstAnimMC, kSecondSlide)) {
        moveTileLeft();
    } else if (firstAnimMC.visible() && atLastFrame(firstAnimMC)) {
        hide(firstAnimMC);
        playAll(hiFirstTaikiMC);
    }
    if (!atLastFrame(hiFirstTaikiMC)) return;
    stopAll(hiFirstTaikiMC);
    changeAnimStat(STEP_TAIKI);
    startBtnVisible(true);
}

void STAGE_TOIRE::firstLightComesOn() {
    holdButtons();
    listenTo(ghostFirstKieruMC);
    if (atLastFrame(ghostFirstKieruMC)) backToIdle();
}

void STAGE_TOIRE::boyCrossesFirstTile() {
    holdButtons();
    if (passes(hiFirstTukaMC, kNextTile)) {
        moveTileRight();
    } else if (atLastFrame(hiFirstTukaMC)) {
        backToIdle();
        startBtnPosX(kTileWidth);
        shinkoStep = kSecondTile;
        stopAll(hiFirstTukaMC);
    }
}

void STAGE_TOIRE::boyCrossesSecondTile() {
    holdButtons();
    listenTo(doorNobuGachaMC);
    if (passes(hiSecondTukaMC, kPassingDoor)) {
        hide(doorNobuMC);
        replay(doorNobuGachaMC);
        soundContorol("SE_DOANOBU");
    } else if (passes(hiSecondTukaMC, kNextTile)) {
        moveTileRight();
    } else if (atLastFrame(hiSecondTukaMC)) {
        reveal(doorNobuMC);
        hide(doorNobuGachaMC);
        backToIdle();
        startBtnPosX(kTileWidth);
        shinkoStep = kLastTile;
        stopAll(hiSecondTukaMC);
        show(motherFirstMC);
    }
}

void STAGE_TOIRE::knobRattles() {
    listenTo(doorNobuGachaMC);
    if (!atLastFrame(doorNobuGachaMC)) return;
    changeAnimStat(STEP_TAIKI);
    hide(doorNobuGachaMC);
    reveal(doorNobuMC);
}

void STAGE_TOIRE::waitBeforeLocking() {
    holdButtons();
    if (!waited(kLockDelay)) return;
    changeAnimStat(STEP_LOCK);
    playAll(kagiMC);
}

void STAGE_TOIRE::keyTurns() {
    holdButtons();
    listenTo(kagiMC);
    if (!atLastFrame(kagiMC)) return;
    backToIdle();
    hide(kagiMC);
    lockTobira = true;
}

void STAGE_TOIRE::ghostIsFlushed() {
    holdButtons();
    listenTo(ghostLastJaaMC);
    if (!atLastFrame(ghostLastJaaMC)) return;
    backToIdle();
    hide(ghostLastJaaMC, nagasuHitAreaMC, ghostLastHitAreaMC);
}

void STAGE_TOIRE::motherPutsGlassesOn() {
    holdButtons();
    if (atLastFrame(motherMeganeMC)) backToIdle();
}

void STAGE_TOIRE::ghostTakesGlasses() {
    holdButtons();
    listenTo(ghostLastMeganeKieruMC);
    if (finished(ghostLastMeganeMC)) {
        change(ghostLastMeganeMC, ghostLastMeganeKieruMC);
    }
    if (finished(ghostLastMeganeKieruMC)) {
        backToIdle();
        // The ghost is gone, and with it the point of the flush.
        hide(ghostLastHitAreaMC, nagasuHitAreaMC);
    }
}

// The endings.

void STAGE_TOIRE::boyIsFrightened(const MovieClip& jumpingOut, MovieClip& walk, MovieClip& startled,
                                  MovieClip& crying, Sticker sticker) {
    if (walk.visible() && passes(jumpingOut, kBoyStarts)) {
        change(walk, startled);
        soundContorol("SE_ACHI");
    } else if (startled.visible() && passes(jumpingOut, kGhostLaughs)) {
        soundContorol("SE_KATAKATA");
        change(startled, crying);
    }
    endAfterHold(crying, EndTag::BAD, sticker, kCryingHold);
}

void STAGE_TOIRE::ghostInTheDark() {
    listenTo(ghostFirstBaaMC);
    if (ghostFirstMC.visible() && atLastFrame(hiFirstBadWalkMC)) {
        hide(ghostFirstMC);
        show(ghostFirstBaaMC);
        stopAll(hiFirstBadWalkMC);
        soundContorol("SE_GHOST_TOJO");
        return;
    }
    boyIsFrightened(ghostFirstBaaMC, hiFirstBadWalkMC, hiFirstBadBikkuriMC, hiFirstBadNakiMC, kDarkCorridor);
}

void STAGE_TOIRE::handAtTheDoor() {
    listenTo(ghostSecondHandMC, hiSecondBad1MC, hiSecondBad2MC, doorNobuGachaMC);
    if (doorCloseMC.visible() && atLastFrame(doorNobuGachaMC)) {
        reveal(doorMC);
        hide(doorCloseMC, doorNobuGachaMC);
        soundContorol("SE_DOA_OPEN");
    }
    if (finished(hiSecondBadWalkMC)) {
        hide(hiSecondBadWalkMC, ghostSecondHandMC);
        show(hiSecondBad1MC);
    } else if (finished(hiSecondBad1MC)) {
        change(hiSecondBad1MC, hiSecondBad2MC);
    } else {
        endAfterHold(hiSecondBad2MC, EndTag::BAD, kHandAtTheDoor, 1);
    }
}

void STAGE_TOIRE::ghostInTheToilet(MovieClip& jumpingOut) {
    listenTo(jumpingOut);
    if (passes(hiLastBadWalkMC, kGhostJumps)) {
        // Mother jumps at the shout too, and forgets her glasses, so that one fright holds the picture.
        hide(motherWish);
        if (motherFirstMC.visible()) change(motherFirstMC, motherBikkuriMC);
        if (motherMeganeMC.visible()) change(motherMeganeMC, motherMeganeBikkuriMC);
        if (ghostLastMC.visible()) {
            hide(ghostLastMC);
        } else {
            soundContorol("SE_GHOST_TOJO");
        }
        show(jumpingOut);
        return;
    }
    boyIsFrightened(jumpingOut, hiLastBadWalkMC, hiLastBadBikkuriMC, hiLastBadNakiMC, kToiletGhost);
}

bool STAGE_TOIRE::toiletIsUsed(MovieClip& comingBack) {
    if (atLastFrame(hiLastWalkMC) && passes(doorLastMC, kDoorAtRest)) {
        playAll(doorLastMC);
    } else if (passes(doorLastMC, kDoorShut)) {
        hide(hiLastWalkMC);
        reveal(comingBack);
    } else if (comingBack.currentFrame() == 1 && atLastFrame(doorLastMC)) {
        playAll(comingBack);
        soundContorol("SE_KIRA_SHORT");
    } else {
        return false;
    }
    return true;
}

void STAGE_TOIRE::motherFrightensBoy() {
    listenTo(doorLastMC);
    if (toiletIsUsed(hiLastBadReturnMC)) return;
    if (passes(hiLastBadReturnMC, kMotherComes)) {
        // She has been groping her way along the wall, and now turns to him.
        change(motherFirstMC, motherBadMC);
    } else if (finished(hiLastBadReturnMC)) {
        change(hiLastBadReturnMC, hiLastBadMotherBikkuriMC);
        soundContorol("SE_ACHI");
    } else if (finished(hiLastBadMotherBikkuriMC)) {
        change(hiLastBadMotherBikkuriMC, hiLastBadMotherNakiMC);
        soundContorol("SE_KATAKATA");
    }
    endAfterHold(hiLastBadMotherNakiMC, EndTag::BAD, kMotherWithoutGlasses, kCryingHold);
}

void STAGE_TOIRE::boyIsDone() {
    listenTo(doorLastMC, hiLastClearReturnMC);
    if (passes(doorLastMC, kFlush)) fadeInMusic("BGM_MAIN");
    // Mother, who can see again, is there to cheer him as he comes out.
    if (passes(doorLastMC, kDoorShut)) change(motherMeganeMC, motherHomeruMC);
    if (toiletIsUsed(hiLastClearReturnMC)) return;
    // The fanfare is on his clip, as he shows that he went all by himself.
    if (hiLastClearReturnMC.visible()) endAfterHold(hiLastClearReturnMC, EndTag::CLEAR, kAllByHimself, 1);
}

}  // namespace pellimo

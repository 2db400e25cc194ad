/*
 * Plays a siege in a room seen on two tiles, one with the door and one with the waiting boy.
 * runHome() strings the intro clips together, and after it taps and drops change the box, the
 * closet and the items until one of them begins an ending. From then on playStep() calls that
 * ending's function, which waits for a frame or label of one clip before it starts the next. The
 * endings in which the zombie enters share zombieComesIn() and zombieIsIn(). Open and shut are
 * kept nowhere but in the visibility of the clips, so the handlers read their state from there.
 */
#include "stage/STAGE_ZOMBIE.h"

#include "frame/Main.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

/// The tile with the door and the window; the boy waits on the other.
constexpr int kDoorTile = 2;
constexpr int kRoomTile = 1;
constexpr std::string_view kLoveSong = "BGM_HATSUKOI";

const Cue kCues[] = {
    {"SE_KAMITSUKU"},
    {"SE_KAMITSUKU_2", {"SE_KAMITSUKU"}},
    {"SE_KAMITSUKU_3", {"SE_KAMITSUKU"}},
    {"SE_KOIOCHI"},
    {"SE_CLOSET_AKE"},
    {"SE_CLOSET_SHIME"},
    {"SE_ZOMBIE_WALK"},
    {"SE_ZOMBIE_CHANGE"},
    {"SE_DOA_KERU"},
    {"SE_DOA_TATAKU"},
    {"SE_DOA_TATAKU_2", {"SE_DOA_TATAKU"}},
    {"SE_DOA_TATAKU_3", {"SE_DOA_TATAKU"}},
    {"SE_DOA_CLOSE"},
    {"SE_RUN"},
    {"SE_MOVE_CURSOR"},
    {"SE_ZOMBIE_IKI"},
    {"SE_PYUI"},
    {"SE_PYUI_2", {"SE_PYUI"}},
    {"SE_KOKERU"},
    {"SE_SYAKIN"},
    {"SE_PAKU"},
    {"SE_PAKU_2", {"SE_PAKU"}},
    {"SE_CUSHION"},
    {"SE_CUSHION_2", {"SE_CUSHION"}},
    {"SE_CUSHION_3", {"SE_CUSHION"}},
    {"SE_CUSHION_4", {"SE_CUSHION"}},
    {"SE_RIA_DOKI"},
    {"SE_RIA_HO"},
    {"SE_KATEN"},
    {"SE_ACHI"},
    {"SE_KATAKATA_FADE"},
    {"SE_TAP"},
    {"SE_TAP_2", {"SE_TAP"}},
    {"SE_ISU_HIKU"},
};

}  // namespace

STAGE_ZOMBIE::STAGE_ZOMBIE(Main& main) : ComicStage(main, "ZOMBIE", kCues) {
    initItemArr(ITEM_NO_HERO);
}

void STAGE_ZOMBIE::_start() {
    cabinetMC.clip("osu").setVisible(false);
    // The box shows one picture at a time: "shime" while shut, "ake" once opened, and "ake2" after
    // the mask is taken. Hiding the last two makes it start shut.
    for (const char* opened : {"ake", "ake2"}) hakoMC.clip(opened).setVisible(false);
    closetTobiraMC.clip("ake").setVisible(false);
    registerTaps();
    registerDrops();
    changeAnimStat(STEP_START);
    if (skipsIntro()) skipIntro();
}

void STAGE_ZOMBIE::registerTaps() {
    onTap(hakoHitAreaMC, [this] { onHako(); });
    onTap(maskHitAreaMC, [this] { onMask(); });
    onTap(tobiraHitAreaMC, [this] { onTobira(); });
    onTap(closetHitAreaMC, [this] { onCloset(); });
    onTap(kamenHitAreaMC, [this] { onKamen(); });
    onTap(madoHitAreaMC, [this] { onMado(); });
    onTap(closetShimeHitAreaMC, [this] { onClosetShime(); });
}

void STAGE_ZOMBIE::registerDrops() {
    // The same mask has two targets: on the boy it leads to a bad ending, on the mannequin to the
    // clear.
    onDrop(ITEM_NO_ZOMBIE, hiHitAreaMC, [this] { putMaskOn(hiTaikiZombieMC, STEP_BAD_ZOMBIE); });
    onDrop(ITEM_NO_ZOMBIE, mannequinHitAreaMC, [this] { maskMannequin(); });
    onDrop(ITEM_NO_HERO, hiHitAreaMC, [this] { putMaskOn(hiTaikiHeroMC, STEP_BAD_HERO); });
}

/// A retry starts where the intro ends, in the room, with the zombie knocking.
void STAGE_ZOMBIE::skipIntro() {
    retryTileNo = kRoomTile;
    changeAnimStat(STEP_TAIKI);
    // These changes must leave the clips as the last branches of runHome() do, or a retry would
    // start from a different room than a full intro.
    hide(hiRun1MC, cabinetMC, tobiraFirstMC);
    hiFirstMC.setVisible(true);
    cabinetTaikiMC.setVisible(true);
    show(tobiraShimeMC);
}

void STAGE_ZOMBIE::startPlayMC() {
    playAll(hiRun1MC);
    soundContorol("SE_RUN");
}

void STAGE_ZOMBIE::playStep() {
    // STEP_TAIKI has no case: between the intro and an ending nothing moves on by itself, and the
    // taps and drops do the work.
    switch (animStat) {
        case STEP_START: return runHome();
        case STEP_BAD_TOBIRA: return doorOpened();
        case STEP_BAD_CURTAIN: return windowOpened();
        case STEP_BAD_ZOMBIE:
            return maskSeenThrough(hiTaikiZombieMC, hiBadZombieMC, hiBadZombie2MC, kZombieMask);
        case STEP_BAD_HERO: return maskSeenThrough(hiTaikiHeroMC, hiBadHeroMC, hiBadHero2MC, kHeroMask);
        case STEP_CLEAR: return zombieFallsInLove();
    }
}

// Taps

void STAGE_ZOMBIE::onHako() {
    MovieClip& shut = hakoMC.clip("shime");
    if (!shut.visible()) return;
    soundContorol("SE_MOVE_CURSOR");
    shut.setVisible(false);
    hakoMC.clip("ake").setVisible(true);
    // The two hit areas change places, so the next tap on the box takes the mask instead of
    // opening it again.
    hakoHitAreaMC.setVisible(false);
    maskHitAreaMC.setVisible(true);
}

void STAGE_ZOMBIE::onMask() {
    getItem(ITEM_NO_ZOMBIE);
    hakoMC.clip("ake").setVisible(false);
    hakoMC.clip("ake2").setVisible(true);
    maskHitAreaMC.setVisible(false);
}

void STAGE_ZOMBIE::onTobira() {
    // The ending starts the zombie at once without moving the view, so the door must already be on
    // screen.
    if (tileNowNo != kDoorTile) return;
    beginEnding(STEP_BAD_TOBIRA);
    zombieComesIn();
}

void STAGE_ZOMBIE::onCloset() {
    if (!closetTobiraMC.clip("shime").visible()) return;
    soundContorol("SE_CLOSET_AKE");
    setClosetOpen(true);
}

void STAGE_ZOMBIE::onKamen() {
    getItem(ITEM_NO_HERO);
    kamenMC.setVisible(false);
    kamenHitAreaMC.setVisible(false);
}

void STAGE_ZOMBIE::onMado() {
    if (tileNowNo != kDoorTile) return;
    beginEnding(STEP_BAD_CURTAIN);
    hide(hiFirstMC, curtainShimeMC);
    show(hiBadMadoAkeMC);
}

void STAGE_ZOMBIE::onClosetShime() {
    if (!closetTobiraMC.clip("ake").visible()) return;
    soundContorol("SE_CLOSET_SHIME");
    setClosetOpen(false);
}

void STAGE_ZOMBIE::setClosetOpen(bool open) {
    showCloset(closetTobiraMC, open);
    closetShimeHitAreaMC.setVisible(open);
    closetHitAreaMC.setVisible(!open);
    // Once the hero mask is taken, kamenMC is hidden and its hit area must stay hidden too.
    // Without this test, opening the closet again would let the mask be taken a second time.
    if (kamenMC.visible()) kamenHitAreaMC.setVisible(open);
}

// Works on any clip that holds an "ake" and "shime" pair: the closet in the room, and the "closet"
// inside the clips of the clear.
void STAGE_ZOMBIE::showCloset(MovieClip& holder, bool open) {
    holder.clip("ake").setVisible(open);
    holder.clip("shime").setVisible(!open);
}

// Drops

void STAGE_ZOMBIE::putMaskOn(MovieClip& boyInMask, int step) {
    // The step and the clip must belong together. playStep() names the same clip again for that
    // step, and with another one maskSeenThrough() would wait for labels that never pass.
    beginEnding(step);
    change(hiFirstMC, boyInMask);
}

void STAGE_ZOMBIE::maskMannequin() {
    beginEnding(STEP_CLEAR);
    change(mannequinFirstMC, hiClear1MC);
    // The clear clip brings its own closet. It takes over the open or shut state of the one in the
    // room, which is then hidden, so the door does not jump at the change. The boy himself stays
    // visible until "SE_CUSHION" passes.
    showCloset(hiClear1MC.clip("closet"), closetTobiraMC.clip("ake").visible());
    closetTobiraMC.setVisible(false);
}

// The intro: the boy runs in, and holds the door shut with the cabinet.

void STAGE_ZOMBIE::runHome() {
    moveBtnVisible(false);
    // Besides the door, the boy is heard slamming it and shaking in his room.
    listenTo(tobiraFirstMC, tobiraShimeMC, hiRun1MC, hiFirstMC);
    // At most one branch runs in a step, and each waits for a clip that an earlier one started.
    // The cabinet plays in two parts: up to "stop", where the zombie sets off, and on from there
    // when the door clip passes "next".
    MovieClip& pushing = cabinetMC.clip("osu");
    if (finished(hiRun1MC)) {
        hide(hiRun1MC);
        show(hiRun2MC);
    } else if (finished(hiRun2MC)) {
        hiRun2MC.setVisible(false);
        pushing.setVisible(true);
        playAll(cabinetMC);
    } else if (passes(cabinetMC, "stop") && !zombieRun1MC.visible()) {
        // A cabinet that came to rest on its label would send the zombie off again and again.
        stopSound("SE_RUN");
        show(zombieRun1MC);
    } else if (tobiraFirstMC.currentFrame() == 1 && atLastFrame(zombieRun1MC)) {
        // The frame test lets the door start once. When it has left frame 1, a zombie resting on
        // his last frame cannot start it again.
        playAll(tobiraFirstMC);
    } else if (passes(tobiraFirstMC, "next")) {
        soundContorol("SE_ISU_HIKU");
        playAll(cabinetMC);
    } else if (pushing.visible() && atLastFrame(cabinetMC)) {
        // Hiding "osu" also closes this branch, which would otherwise repeat while the cabinet
        // rests on its last frame.
        hide(pushing, cabinetMC.clip("osu2"));
        show(hiRun3MC);
        soundContorol("SE_RUN");
    } else if (finished(hiRun3MC)) {
        hide(tobiraFirstMC, hiRun3MC);
        show(tobiraShimeMC);
        // The boy is only made visible here. He waits on frame 1 until the knock at "move_tile"
        // sets him playing.
        hiFirstMC.setVisible(true);
        stopSound("SE_RUN");
        soundContorol("SE_DOA_TATAKU");
    } else if (passes(tobiraShimeMC, "move_tile") && hiFirstMC.currentFrame() == 1) {
        // Only the first knock brings the view over: a later one would start the boy again.
        moveTileLeft();
        playAll(hiFirstMC);
    } else if (atLastFrame(hiFirstMC)) {
        hide(cabinetMC, zombieRun1MC);
        cabinetTaikiMC.setVisible(true);
        changeAnimStat(STEP_TAIKI);
        moveBtnVisible(true);
    }
}

// The zombie breaks in.

void STAGE_ZOMBIE::zombieComesIn() {
    hide(tobiraShimeMC);
    show(zombieInMC);
}

// Advances the break-in as well as reporting on it, so an ending must call it on its steps for the
// cabinet to fall and the view to move. It returns true on the step where the zombie's clip has
// finished, the moment for the caller to bring in its own clip.
bool STAGE_ZOMBIE::zombieIsIn() {
    if (passes(zombieInMC, "zombie_in")) {
        soundContorol("SE_DOA_KERU");
        soundContorol("SE_ZOMBIE_IKI");
        hide(cabinetTaikiMC);
        show(cabinetTaoreruMC);
    } else if (passes(zombieInMC, "move_tile")) {
        moveTileLeft();
    } else if (finished(zombieInMC)) {
        hide(zombieInMC);
        // The endings go on listening to "_in" after the zombie is hidden, so it is put back on
        // frame 1 and stopped.
        zombieInMC.clip("_in").gotoAndStop(1);
        return true;
    }
    return false;
}

void STAGE_ZOMBIE::doorOpened() {
    moveBtnVisible(false);
    listenTo(hiBadKamareruMC, zombieInMC.clip("_in"));
    if (zombieIsIn()) {
        hide(hiFirstMC);
        show(hiBadKamareruMC);
    } else if (passes(hiBadKamareruMC, "result")) {
        end(EndTag::BAD, kDoorOpened);
    }
}

void STAGE_ZOMBIE::windowOpened() {
    moveBtnVisible(false);
    listenTo(hiBadMadoAkeMC);
    // The zombie does not come through the door here: the one clip started by onMado() carries the
    // whole ending.
    if (passes(hiBadMadoAkeMC, "result")) end(EndTag::BAD, kWindowOpened);
}

void STAGE_ZOMBIE::maskSeenThrough(MovieClip& boyInMask, MovieClip& found, MovieClip& bitten,
                                   Sticker sticker) {
    moveBtnVisible(false);
    listenTo(boyInMask, found, bitten, zombieInMC.clip("_in"));
    // Both masks run the same course: the view moves right, the zombie is let in, the boy is found
    // and then bitten. "move" has to come before "zombie_start", because the drop happens where
    // the boy is, away from the door, and zombieIsIn() later moves the view back left.
    if (passes(boyInMask, "move")) {
        moveTileRight();
    } else if (passes(boyInMask, "zombie_start")) {
        zombieComesIn();
    } else if (zombieIsIn()) {
        hide(boyInMask);
        show(found);
    } else if (passes(found, "SE_PAKU")) {
        stopSound("SE_RUN");
    } else if (finished(found)) {
        soundContorol("SE_KAMITSUKU");
        change(found, bitten);
    } else if (passes(bitten, "result")) {
        end(EndTag::BAD, sticker);
    }
}

// The clear: the mannequin in the zombie mask wins the zombie's heart.

void STAGE_ZOMBIE::zombieFallsInLove() {
    moveBtnVisible(false);
    listenTo(hiClear1MC, zombieClearMC, hiClear2MC, zombieInMC.clip("_in"));
    MovieClip& hidingPlace = hiClear1MC.clip("closet");
    if (passes(hiClear1MC, "closet_in")) {
        // If the player left the closet open, there is nothing to open and no sound is due.
        if (hidingPlace.clip("ake").visible()) return;
        soundContorol("SE_CLOSET_AKE");
        showCloset(hidingPlace, true);
    } else if (passes(hiClear1MC, "SE_CUSHION")) {
        hide(hiFirstMC);
    } else if (passes(hiClear1MC, "close")) {
        soundContorol("SE_CLOSET_SHIME");
        showCloset(hidingPlace, false);
    } else if (passes(hiClear1MC, "move")) {
        moveTileRight();
    } else if (passes(hiClear1MC, "zombie_start")) {
        zombieComesIn();
    } else if (zombieIsIn()) {
        hide(hiClear1MC);
        // "close" has shut the closet in the boy's clip, so the copy in the zombie's clip must
        // start shut as well. The copy in hiClear2MC is opened later, together with the closet
        // sound.
        showCloset(zombieClearMC.clip("closet"), false);
        show(zombieClearMC);
    } else if (passes(zombieClearMC, "fade_bgm")) {
        fadeOutMusic();
    } else if (passes(zombieClearMC, "change_bgm")) {
        fadeInMusic(kLoveSong);
        // zombieIsIn() started this sound when the zombie broke in, and it gives way to the love
        // song.
        stopSound("SE_ZOMBIE_IKI");
    } else if (finished(zombieClearMC)) {
        hide(zombieClearMC);
        showCloset(hiClear2MC.clip("closet"), true);
        soundContorol("SE_CLOSET_AKE");
        show(hiClear2MC);
    } else if (atLastFrame(hiClear2MC)) {
        end(EndTag::CLEAR, kFirstLove);
    }
}

}  // namespace pellimo

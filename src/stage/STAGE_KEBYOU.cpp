/*
 * Runs the stage as a state machine: taps and drops choose a value for animStat, and playStep()
 * calls the routine for that value step after step. The intro and the four endings are each one
 * if/else chain that waits for clips to reach a label or their last frame, so at most one branch
 * acts per step and branch order matters. The endings share mother's visit in motherReads() and
 * differ in the reading they pass and in what follows it. Apart from animStat and afterWhiteFlg,
 * progress lives in the clips themselves: their visibility and current frame are what the
 * conditions test, so hiding or rewinding a clip also changes what a chain does next.
 */
#include "stage/STAGE_KEBYOU.h"

namespace pellimo {
namespace {

/// Where mother reaches the door on her way in.
constexpr std::string_view kOpenDoor = "open_door";
/// Where the boy is back under the blanket, and mother comes back.
constexpr std::string_view kMotherReturn = "mother_return";
/// The blanket that he pulls back over himself lies flat again.
constexpr std::string_view kTuckedIn = "tucked_in";
/// Where the thermometer's balloon waits while mother takes in the reading.
constexpr std::string_view kStopPos = "stop_pos";
/// Mother's school balloon has been read; from the second label it fades.
constexpr std::string_view kDispEnd = "disp_end";
constexpr std::string_view kAlphaDownStart = "alpha_down_start";
/// Where mother's thermometer clip begins in a retry.
constexpr std::string_view kRetry = "retry";
/// The boy lets the window go, and the wind falls silent.
constexpr std::string_view kSeStop = "se_stop";
/// Mother comes back in, behind the clear's white-out.
constexpr std::string_view kMother = "mother";
// A label on motherBadHeaterMC, where SE_MANUKE sounds.
constexpr std::string_view kOkoru = "okoru";
// Also on motherBadHeaterMC: the boy's panting clip gives way to hiBadHeaterEndMC here.
constexpr std::string_view kHiAse = "hi_ase";
/// The heat pack goes under the blanket this far to the right of where the boy's zone lay: off the screen.
constexpr double kBoyZoneAway = 600;

// SE_TIMER is a frame label as well as a cue: normalTemperature() waits for it on the boy's clip
// before mother comes in.
const Cue kCues[] = {
    {"SE_KAIRO"},         {"SE_CABINET"},     {"SE_TIMER"},       {"SE_TIMER_2", {"SE_TIMER"}},
    {"SE_DOOR2_OPEN"},    {"SE_KNOCK"},       {"SE_MANUKE"},      {"SE_BATSU"},
    {"SE_SYAKIN"},        {"SE_NYU"},         {"SE_FUSUMA_OPEN"}, {"SE_CUSHION"},
    {"SE_KATAKATA_FADE"}, {"SE_DOA_CLOSE"},   {"SE_ZIPPER"},      {"SE_ACHI"},
    {"SE_WIND"},          {"SE_LION_KIZUKU"},
};

}  // namespace

STAGE_KEBYOU::STAGE_KEBYOU(Main& main) : ComicStage(main, "KEBYOU", kCues) {
    // Two items, as in the Item enum: the thermometer (1) and the heat pack (2).
    initItemArr(2);
}

void STAGE_KEBYOU::_start() {
    futonIn();
    shutWindow();
    hide(doorCloseMC, ueOpen, shitaOpen);
    reveal(doorOpenMC, ueClose, shitaClose);
    kabanMC.gotoAndStop(kBagShut);
    // With every reading hidden at the start, the one that motherReads() reveals is the only one
    // in the balloon.
    hide(heinetsu, netsu, kounetsu, hikui);
    registerTaps();
    registerDrops();
    changeAnimStat(STEP_START);
    // A retry stays in STEP_START but joins intro() at mother's thermometer clip. The branch for
    // that clip's end still hands over the thermometer, so a retry must not skip past it.
    if (skipsIntro()) {
        putAway(motherTojo1MC);
        replayFrom(motherTaionkeiMC, kRetry);
    }
}

void STAGE_KEBYOU::startPlayMC() {
    playAll(motherTojo1MC);
}

void STAGE_KEBYOU::registerTaps() {
    onTap(windowHitAreaMC, [this] { onWindow(); });
    onTap(doorShimeruHitAreaMC, [this] { onDoorClose(); });
    onTap(doorAkeruHitAreaMC, [this] { onDoorOpen(); });
    onTap(kairoHitAreaMC, [this] { onKairo(); });
    // Both tap areas of a cabinet door share one handler, because onCabinet() decides by which
    // picture is visible whether to open or shut it.
    const auto lower = [this] {
        onCabinet(shitaClose, shitaOpen, cabiShitaHitAreaMC, cabiShitaOpenHitAreaMC);
    };
    onTap(cabiShitaHitAreaMC, lower);
    onTap(cabiShitaOpenHitAreaMC, lower);
    const auto upper = [this] { onCabinet(ueClose, ueOpen, cabiUeHitAreaMC, cabiUeOpenHitAreaMC); };
    onTap(cabiUeHitAreaMC, upper);
    onTap(cabiUeOpenHitAreaMC, upper);
}

void STAGE_KEBYOU::registerDrops() {
    // The heater is tried first, wherever else the thermometer also lies.
    onDrop(ITEM_NO_TAIONKEI, heaterHitAreaMC, [this] { warmOnHeater(); });
    // This test and the one on the pack's zone are opposites, so the thermometer counts either as
    // held to the boy or as warmed by the pack, never both. The visibility of hiKairoStandbyMC is
    // the only record that the pack is in place.
    refuseDrop(ITEM_NO_TAIONKEI, hiHitAreaMC, [this] { return hiKairoStandbyMC.visible(); });
    onDrop(ITEM_NO_TAIONKEI, hiHitAreaMC, [this] { takeOwnTemperature(); });
    refuseDrop(ITEM_NO_TAIONKEI, hiKairoHitAreaMC, [this] { return !hiKairoStandbyMC.visible(); });
    onDrop(ITEM_NO_TAIONKEI, hiKairoHitAreaMC, [this] { warmWithPack(); });
    // Placing the pack leaves animStat alone: the stage stays idle, and the heater and the window
    // can still be chosen.
    onDrop(ITEM_NO_KAIRO, hiHitAreaMC, [this] {
        hide(hiNiyariMC);
        show(hiKairoStandbyMC);
        futonOut();
        soundContorol("SE_KAIRO");
        // The boy's zone goes off the screen, and the pack under the blanket takes the thermometer.
        hide(hiHitAreaMC);
        hiHitAreaMC.setX(hiHitAreaMC.x() + kBoyZoneAway);
        reveal(hiKairoHitAreaMC);
    });
}

void STAGE_KEBYOU::playStep() {
    switch (animStat) {
        case STEP_START: return intro();
        case STEP_TAIKI: return listenTo(hiKairoStandbyMC);
        case STEP_BAD_NORMAL: return normalTemperature();
        case STEP_BAD_HEATER: return heaterTooHot();
        case STEP_BAD_WINDOW: return windowCold();
        case STEP_CLEAR: return dayOff();
    }
}

// The intro: mother looks in, the boy dreads school, and she leaves him the thermometer.

void STAGE_KEBYOU::intro() {
    listenTo(hiNiyariMC, schoolHukidashiHiMC);
    if (finished(motherTojo1MC)) {
        putAway(motherTojo1MC);
        show(motherTojo2MC);
    } else if (schoolHukidashiHiMC.currentFrame() == 1 && atLastFrame(motherTojo2MC)) {
        // The balloon's frame 1 means that it has not started yet. Mother's clip rests on its last
        // frame, so without that test the balloon would be started again on later steps. The
        // endings use the same guard.
        soundContorol("SE_LION_KIZUKU");
        playAll(schoolHukidashiHiMC);
    } else if (finished(schoolHukidashiHiMC)) {
        hide(schoolHukidashiHiMC);
        // motherTojo1MC and motherTojo2MC are put away because mother's visit in the endings plays
        // both again.
        putAway(motherTojo2MC);
        show(motherTaionkeiMC);
    } else if (finished(motherTaionkeiMC)) {
        change(motherTaionkeiMC, motherTaijo1MC);
        getItem(ITEM_NO_TAIONKEI);
    } else if (finished(motherTaijo1MC)) {
        change(motherTaijo1MC, motherTaijo2MC);
    } else if (finished(motherTaijo2MC)) {
        hide(motherTaijo2MC, hiHaaHaaMC);
        show(hiNiyariMC);
    } else if (atLastFrame(hiNiyariMC)) {
        changeAnimStat(STEP_TAIKI);
        putAway(motherTaijo1MC, motherTaijo2MC);
    }
}

// Idle.

void STAGE_KEBYOU::onWindow() {
    // The boy does not react yet: windowCold() first waits for the window's clip to reach its last
    // frame.
    beginEnding(STEP_BAD_WINDOW);
    soundContorol("SE_FUSUMA_OPEN");
    hide(windowClose);
    reveal(windowOpen);
    playAll(windowMC);
}

void STAGE_KEBYOU::onDoorClose() {
    soundContorol("SE_DOA_CLOSE");
    hide(doorShimeruHitAreaMC, doorOpenMC);
    reveal(doorCloseMC, doorAkeruHitAreaMC, kabanMC, kabanHitAreaMC);
    // The bag keeps its frame while the door hides it, so an emptied bag comes back without its
    // tap area.
    kairoHitAreaMC.setVisible(kabanMC.currentFrame() != kBagEmpty);
}

void STAGE_KEBYOU::onDoorOpen() {
    soundContorol("SE_DOOR2_OPEN");
    reveal(doorShimeruHitAreaMC, doorOpenMC);
    hide(doorCloseMC, doorAkeruHitAreaMC, kabanMC, kabanHitAreaMC, kairoHitAreaMC);
}

void STAGE_KEBYOU::onKairo() {
    if (!kabanMC.visible()) return;
    // The first tap opens the bag and the second takes the pack. An empty bag matches no case, so
    // the pack is given only once.
    switch (kabanMC.currentFrame()) {
        case kBagShut:
            kabanMC.gotoAndStop(kBagWithPack);
            soundContorol("SE_ZIPPER");
            break;
        case kBagWithPack:
            getItem(ITEM_NO_KAIRO);
            kabanMC.gotoAndStop(kBagEmpty);
            break;
    }
}

void STAGE_KEBYOU::onCabinet(MovieClip& shut, MovieClip& open, MovieClip& shutArea, MovieClip& openArea) {
    soundContorol("SE_CABINET");
    if (shut.visible()) {
        hide(shutArea, shut);
        reveal(openArea, open);
    } else if (open.visible()) {
        hide(openArea, open);
        reveal(shutArea, shut);
    }
}

// The drops. The bar stays up, and takes no more drops once an ending has begun.

void STAGE_KEBYOU::takeOwnTemperature() {
    changeAnimStat(STEP_BAD_NORMAL);
    hide(hiNiyariMC);
    show(hiBadNormalActionMC);
    futonOut();
}

void STAGE_KEBYOU::warmOnHeater() {
    changeAnimStat(STEP_BAD_HEATER);
    // Either picture of the boy may be showing, depending on whether the pack was placed, so both
    // are hidden. takeOwnTemperature() needs to hide only the first, since its drop is refused
    // while the pack is there.
    hide(hiNiyariMC, hiKairoStandbyMC);
    show(hiBadHeaterActionMC);
    futonOut();
}

void STAGE_KEBYOU::warmWithPack() {
    // Dropping the pack already hid the smiling boy and opened the futon, so only the clip has to
    // move on. dayOff() picks up when it finishes.
    changeAnimStat(STEP_CLEAR);
    hiKairoStandbyMC.gotoAndPlay(13);
}

// Mother's visit, which every ending ends with.

bool STAGE_KEBYOU::motherOpensDoor() {
    // If the player left the door open there is nothing to do, and mother's clip simply plays on.
    // Otherwise the bag is hidden together with the shut door.
    if (!(passes(motherTojo1MC, kOpenDoor) && doorCloseMC.visible())) return false;
    hide(doorCloseMC, kabanMC);
    reveal(doorOpenMC);
    soundContorol("SE_DOOR2_OPEN");
    return true;
}

// Callers put this in the condition of an empty branch: the work is done while the condition is
// tested, and a true result skips the rest of the chain for that step. With handedOver, the boy's
// hand must finish before mother's entry clip gives way to her reading; without it, the one clip
// follows the other directly.
bool STAGE_KEBYOU::motherReads(MovieClip& reading, bool handedOver) {
    if (motherOpensDoor()) return true;
    if (finished(motherTojo1MC)) {
        change(motherTojo1MC, motherTojo2MC);
    } else if (!handedOver && finished(motherTojo2MC)) {
        change(motherTojo2MC, motherKakuninMC);
    } else if (handedOver && hiHandMC.currentFrame() == 1 && atLastFrame(motherTojo2MC)) {
        show(hiHandMC);
    } else if (handedOver && finished(hiHandMC)) {
        hide(motherTojo2MC, hiHandMC);
        show(motherKakuninMC);
    } else if (hukidashiMC.currentFrame() == 1 && atLastFrame(motherKakuninMC)) {
        soundContorol("SE_LION_KIZUKU");
        reveal(hukidashiMC, reading);
        playAll(hukidashiMC);
    } else {
        return false;
    }
    return true;
}

bool STAGE_KEBYOU::motherSeesFever() {
    // The balloon is stopped on stop_pos while her dismay plays. It still stands on that label
    // when her clip ends, which lets the second branch match and set it going again.
    if (motherAraraMC.currentFrame() == 1 && passes(hukidashiMC, kStopPos)) {
        soundContorol("SE_ACHI");
        stopAll(hukidashiMC);
        hide(motherKakuninMC);
        show(motherAraraMC);
    } else if (passes(hukidashiMC, kStopPos) && atLastFrame(motherAraraMC)) {
        playAll(hukidashiMC);
    } else {
        return false;
    }
    return true;
}

// The endings.

void STAGE_KEBYOU::normalTemperature() {
    listenTo(hiBadNormalActionMC);
    if (passes(hiBadNormalActionMC, "SE_TIMER")) {
        show(motherTojo1MC);
    } else if (motherReads(heinetsu, false)) {
    } else if (finished(hukidashiMC)) {
        soundContorol("SE_LION_KIZUKU");
        // Only this ending removes batsu from the school balloon.
        hide(hukidashiMC, batsu);
        playAll(schoolHukidashiMotherMC);
    } else if (passes(schoolHukidashiMotherMC, kDispEnd)) {
        // The balloon is held on this label instead of fading. The last branch can then wait there
        // until the boy's own clip has also reached its last frame.
        schoolHukidashiMotherMC.gotoAndStop(kAlphaDownStart);
        stopAll(schoolHukidashiMotherMC);
    } else if (atLastFrame(hiBadNormalActionMC) && passes(schoolHukidashiMotherMC, kAlphaDownStart)) {
        // Only once mother has read him the way to school is the joke told.
        end(EndTag::BAD, kNormal);
    }
}

void STAGE_KEBYOU::heaterTooHot() {
    listenTo(hiHaaHaaBackMC);
    if (finished(hiBadHeaterActionMC)) {
        hide(hiBadHeaterActionMC);
        show(hiHaaHaaBackMC);
    } else if (passes(hiHaaHaaBackMC, kMotherReturn)) {
        show(motherTojo1MC);
    } else if (passes(hiHaaHaaBackMC, kTuckedIn)) {
        futonIn();
    } else if (motherReads(kounetsu, true)) {
    } else if (motherBadHeaterMC.currentFrame() == 1 && passes(hukidashiMC, kStopPos)) {
        // Unlike in motherSeesFever(), the balloon is not set going again: it keeps showing the
        // reading until the end.
        stopAll(hukidashiMC);
        soundContorol("SE_NYU");
        hide(motherKakuninMC);
        show(motherBadHeaterMC);
    } else if (passes(motherBadHeaterMC, kOkoru)) {
        soundContorol("SE_MANUKE");
    } else if (passes(motherBadHeaterMC, kHiAse)) {
        hide(hiHaaHaaBackMC);
        reveal(hiBadHeaterEndMC);
    } else if (atLastFrame(motherBadHeaterMC)) {
        end(EndTag::BAD, kTooHot);
    }
}

void STAGE_KEBYOU::windowCold() {
    listenTo(hiBadWindowAction1MC, hiBadWindowAction2MC, hiBadWindowAction3MC, schoolHukidashiMotherMC);
    if (hiBadWindowAction1MC.currentFrame() == 1 && atLastFrame(windowMC)) {
        // The heat pack that he lay on stays on the futon when he gets up.
        if (hiKairoStandbyMC.visible()) {
            // Here the thermometer never went under the blanket, so it is hidden from the picture
            // of the pack left behind. dayOff() uses the same picture with the thermometer in it.
            kairoLeftMC.clip("_taionkei").setVisible(false);
            reveal(kairoLeftMC);
        }
        hide(hiNiyariMC, hiKairoStandbyMC);
        futonOut();
        show(hiBadWindowAction1MC);
    } else if (finished(hiBadWindowAction1MC)) {
        change(hiBadWindowAction1MC, hiBadWindowAction2MC);
    } else if (passes(hiBadWindowAction2MC, kSeStop)) {
        soundContorol(kStopCue);
    } else if (finished(hiBadWindowAction2MC)) {
        hide(hiBadWindowAction2MC);
        futonIn();
        show(hiBadWindowAction3MC);
    } else if (passes(hiBadWindowAction3MC, kMotherReturn)) {
        show(motherTojo1MC);
    } else if (motherReads(netsu, true) || motherSeesFever()) {
    } else if (schoolHukidashiMotherMC.currentFrame() == 1 && atLastFrame(motherAraraMC)) {
        // The reading has been seen; it gives way to the school balloon, as in the clear.
        soundContorol("SE_LION_KIZUKU");
        // motherSeesFever() has only just let this balloon play on, so it is cut short here, while
        // dayOff() waits for its last frame.
        hide(hukidashiMC);
        playAll(schoolHukidashiMotherMC);
    } else if (whiteOutMC.currentFrame() == 1 && atLastFrame(schoolHukidashiMotherMC)) {
        whiteOut(whiteOutMC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        reveal(motherAraraMC);
        hide(schoolHukidashiMotherMC, hiBadWindowAction3MC);
        // The room changes at the white label, so the window shuts and the boy's picture is
        // swapped behind the white.
        shutWindow();
        show(hiBadWindowMC);
    } else if (passes(whiteOutMC, kWhiteEndLabel)) {
        soundContorol("SE_MANUKE");
    } else if (atLastFrame(whiteOutMC)) {
        end(EndTag::BAD, kRealCold);
    }
}

void STAGE_KEBYOU::dayOff() {
    listenTo(hiClear2MC, motherClearMC, schoolHukidashiMotherMC, hiHaaHaaBackMC);
    if (finished(hiKairoStandbyMC)) {
        // The heat pack and the warmed thermometer stay where he lay, and the blanket comes back over them.
        reveal(kairoLeftMC);
        hide(hiKairoStandbyMC);
        show(hiHaaHaaBackMC);
    } else if (passes(hiHaaHaaBackMC, kMotherReturn)) {
        show(motherTojo1MC);
    } else if (passes(hiHaaHaaBackMC, kTuckedIn)) {
        futonIn();
    } else if (motherReads(netsu, true) || motherSeesFever()) {
    } else if (schoolHukidashiMotherMC.currentFrame() == 1 && atLastFrame(hukidashiMC)) {
        soundContorol("SE_LION_KIZUKU");
        hide(hukidashiMC);
        playAll(schoolHukidashiMotherMC);
    } else if (whiteOutMC.currentFrame() == 1 && passes(schoolHukidashiMotherMC, kDispEnd)) {
        // The school balloon is stopped before its fade, and the white-out covers it.
        stopAll(schoolHukidashiMotherMC);
        whiteOut(whiteOutMC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        hide(schoolHukidashiMotherMC, motherAraraMC, hiHaaHaaBackMC, hukidashiMC, gameMC);
        show(hiClearMC);
        // Mother comes in a second time after the white. Her entry clips are put away for that,
        // and the door is shut again below, so motherReads() has her open it once more.
        putAway(motherTojo1MC, motherTojo2MC);
        reveal(doorCloseMC, kabanMC);
        hide(doorOpenMC);
    } else if (passes(whiteOutMC, kWhiteEndLabel)) {
        soundContorol(kClearCue);
    } else if (passes(whiteOutMC, kMother)) {
        show(motherTojo1MC);
        // On the first visit motherTojo2MC also finishes, while the boy's hand is still reaching
        // out. Without this flag the branch below would then jump straight to her closing clip.
        afterWhiteFlg = true;
    } else if (afterWhiteFlg && finished(motherTojo2MC)) {
        change(motherTojo2MC, motherClearMC);
    } else if (afterWhiteFlg && hiClearMC.visible() && atLastFrame(motherClearMC)) {
        soundContorol("SE_ACHI");
        // The change hides hiClearMC, whose visibility is part of this condition, so the swap
        // happens once although mother's clip stays on its last frame.
        change(hiClearMC, hiClear2MC);
    } else if (atLastFrame(hiClear2MC)) {
        end(EndTag::CLEAR, kDayOff);
    }
}

// futonOut() and futonIn() swap two pictures of the same futon. Going through them keeps exactly
// one of the two visible.
void STAGE_KEBYOU::futonOut() {
    hide(hutonInMC);
    reveal(hutonOutMC);
}

void STAGE_KEBYOU::futonIn() {
    hide(hutonOutMC);
    reveal(hutonInMC);
}

void STAGE_KEBYOU::shutWindow() {
    hide(windowOpen);
    reveal(windowClose);
}

}  // namespace pellimo

#include "stage/STAGE_KONDATE.h"

#include <array>

namespace pellimo {
namespace {

/// The start button stands on the kitchen floor, below the father's feet.
constexpr double kStartButtonDrop = 60;

/// From this frame of his chase after the potato the father no longer stands in front of the flyer.
constexpr int kFlyerInReach = 25;
/// The "not yet" clock stands by the corner of the flyer that shows past the father's head.
constexpr Point kByTheFlyer{604, 532};

/// The bubble shows from the first and rests on `kBubbleShown`; it goes from the second and rests empty on
/// its last frame.
constexpr std::string_view kBubbleShow = "disp_start";
constexpr std::string_view kBubbleHide = "hide_start";

/// The father at work says when the bubble goes, when he is done and, on the telephone, when he hangs up.
constexpr std::string_view kBubbleGoes = "hide_hukidashi";
constexpr std::string_view kDoneCooking = "white_start";
constexpr std::string_view kHangsUp = "call_end";
/// The boy takes up his chopsticks, and after the good dinner he gives the father his turn.
constexpr std::string_view kTakesChopsticks = "ohashi_motsu";
constexpr std::string_view kFatherCheers = "clear";

constexpr std::string_view kSimmering = "SE_GUTSUGUTSU";
constexpr std::string_view kRinging = "SE_DENWA";
constexpr std::string_view kHop = "SE_PYUI";

/// The children of the father's hand, and of his bubble, that show each item; one for each status above 0.
constexpr std::array<std::string_view, 3> kHeld = {"gattsuri", "healthy", "deli"};

const Cue kCues[] = {
    {"SE_SEICHOU"},
    {"SE_SEICHOU_2", {"SE_SEICHOU"}},
    {"SE_SEICHOU_3", {"SE_SEICHOU"}},
    {"SE_SEICHOU_4", {"SE_SEICHOU"}},
    {"SE_ONAKA"},
    {"SE_GUTSUGUTSU"},
    {"SE_DOABELL"},
    {"SE_YASAIKIRU"},
    {"SE_YASAIKIRU_2", {"SE_YASAIKIRU"}},
    {"SE_YASAIKIRU_3", {"SE_YASAIKIRU"}},
    {"SE_YASAIKIRU_4", {"SE_YASAIKIRU"}},
    {"SE_YASAIKIRU_5", {"SE_YASAIKIRU"}},
    {"SE_YASAIKIRU_6", {"SE_YASAIKIRU"}},
    {"SE_YASAIKIRU_7", {"SE_YASAIKIRU"}},
    {"SE_TAORERU"},
    {"SE_GUZAI"},
    {"SE_PYUI"},
    {"SE_GAAN"},
    {"SE_HURIKAKE"},
    {"SE_HURIKAKE_2", {"SE_HURIKAKE"}},
    {"SE_HURIKAKE_3", {"SE_HURIKAKE"}},
    {"SE_ACHI"},
    {"SE_DENWA"},
    {"SE_RESULT_BAD"},
    {"SE_OISHI"},
};

}  // namespace

STAGE_KONDATE::STAGE_KONDATE(Main& main) : ComicStage(main, "KONDATE", kCues) {
    initItemArr(ITEM_NO_DELI);
}

void STAGE_KONDATE::_start() {
    onTap(kotteriHitAreaMC, [this] { onKotteri(); });
    onTap(healthyHitAreaMC, [this] { onHealthy(); });
    onTap(deliHitAreaMC, [this] { onDeli(); });
    onTap(jagaHitAreaMC, [this] { onJaga(); });
    onTap(handHitAreaMC, [this] { onHand(); });
    for (const Status status : {ST_GATTSURI, ST_HEALTHY, ST_DELI}) {
        onDrop(status, fatherHitAreaMC, [this, status] { give(status); });
    }
    changeHukidashiDisp(ST_MAZU);
    changeFatherDisp(ST_MAZU);
    posChangeStartBtn(kStartButtonDrop);
}

void STAGE_KONDATE::playStep() {
    switch (animStat) {
        case STEP_JAGA_FALL: potatoFalls(); break;
        case STEP_CHANGE_STATUS: ideaChanges(); break;
        case STEP_START_STANDBY: setsOff(); break;
        case STEP_BAD_MAZU:
        case STEP_BAD_GATTSURI:
        case STEP_BAD_HEALTHY:
        case STEP_CLEAR: serve(dinnerOf(animStat)); break;
    }
    greyStartWhileBusy();
}

// The kitchen.

/// The flyer is out of reach until the father has gone after the potato, and from the frame on which he is
/// back it is behind him again. Tapped while he stands in front of it, it says "not yet".
void STAGE_KONDATE::onDeli() {
    if (animStat != STEP_JAGA_FALL || fatherHirouMC.currentFrame() < kFlyerInReach)
        return tappedTooSoon(kTapDeli);
    pickUp(ITEM_NO_DELI, deliChirashiMC, deliHitAreaMC);
}

void STAGE_KONDATE::tappedTooSoon(int tap) {
    // Only the flyer waits for its moment; once the father has been sent to work it has none to wait for.
    const bool beforeStart =
        animStat == STEP_TAIKI || animStat == STEP_JAGA_FALL || animStat == STEP_CHANGE_STATUS;
    if (tap != kTapDeli || !deliChirashiMC.visible() || !beforeStart) return;
    notYet(notYetMC, kByTheFlyer);
}

void STAGE_KONDATE::onJaga() {
    if (animStat != STEP_TAIKI) return;
    changeAnimStat(STEP_JAGA_FALL);
    playAll(jagaMC);
}

/// He gives back what he holds, and is left with no idea.
void STAGE_KONDATE::onHand() {
    if (animStat != STEP_TAIKI || !fatherRecipeMC.visible()) return;
    getItem(fatherStatus);
    fatherStatus = ST_MAZU;
    hide(fatherRecipeMC);
    show(fatherFirstMC);
    bubbleHides();
}

/// The hand shows the new idea at once; the bubble shows it once it has let go of the old one.
void STAGE_KONDATE::give(Status status) {
    changeAnimStat(STEP_CHANGE_STATUS);
    replay(fatherRecipeMC);
    soundContorol(kHop);
    if (fatherStatus == ST_MAZU) {
        hide(fatherFirstMC);
        changeHukidashiDisp(status);
        bubbleShows();
    } else {
        getNoPopItem(fatherStatus);
        bubbleHides();
    }
    fatherStatus = status;
    changeFatherDisp(status);
}

/// The potato rolls off, the father goes after it with whatever he holds, and puts it back.
void STAGE_KONDATE::potatoFalls() {
    listenTo(jagaMC, fatherHirouMC);
    const bool holding = fatherStatus != ST_MAZU;
    if ((fatherFirstMC.visible() || fatherRecipeMC.visible()) && atLastFrame(jagaMC)) {
        soundContorol(kHop);
        hide(fatherFirstMC, fatherRecipeMC);
        replay(fatherHirouMC);
        if (holding) bubbleHides();
    } else if (atLastFrame(fatherHirouMC)) {
        changeAnimStat(STEP_TAIKI);
        putAway(fatherHirouMC);
        jagaMC.gotoAndStop(1);
        if (!holding) return show(fatherFirstMC);
        // He stands as he did before, with his idea in his hand.
        fatherRecipeMC.gotoAndStop(fatherRecipeMC.totalFrames());
        fatherRecipeMC.setVisible(true);
        bubbleShows();
    }
}

void STAGE_KONDATE::ideaChanges() {
    if (atLastFrame(hukidashiMC)) {
        changeHukidashiDisp(fatherStatus);
        bubbleShows();
    } else if (bubbleAtRest()) {
        changeAnimStat(STEP_TAIKI);
    }
}

bool STAGE_KONDATE::startPressed() {
    beginEnding(STEP_START_STANDBY);
    return true;
}

/// He sets to work once his bubble shows what he holds, or if it has never shown at all.
void STAGE_KONDATE::setsOff() {
    if (atLastFrame(hukidashiMC)) {
        changeHukidashiDisp(fatherStatus);
        bubbleShows();
        return;
    }
    if (hukidashiMC.visible() && !bubbleAtRest()) return;
    const Dinner& dinner = dinnerOf(fatherStatus == ST_DELI       ? STEP_CLEAR
                                    : fatherStatus == ST_GATTSURI ? STEP_BAD_GATTSURI
                                    : fatherStatus == ST_HEALTHY  ? STEP_BAD_HEALTHY
                                                                  : STEP_BAD_MAZU);
    changeAnimStat(dinner.step);
    hide(fatherFirstMC, fatherRecipeMC);
    show(dinner.cook);
    // Only the delivery leaves the knife where it lies.
    if (dinner.step != STEP_CLEAR) hide(houchouMC);
}

// Dinner.

void STAGE_KONDATE::serve(const Dinner& dinner) {
    listenTo(dinner.cook, dinner.boy, dinner.fatherAtTable);
    if (dinner.kiri && dinner.cook.visible()) listenTo(*dinner.kiri);
    const bool good = isClear(dinner.tag);
    if (passes(dinner.cook, kBubbleGoes)) {
        bubbleHides();
    } else if (good && passes(dinner.cook, kHangsUp)) {
        stopSound(kRinging);
    } else if (doneCooking(dinner)) {
        if (dinner.step == STEP_BAD_MAZU) stopSound(kSimmering);
        whiteOut(whiteOutMC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        laysTable(dinner);
    } else if (passes(whiteOutMC, kWhiteEndLabel)) {
        sitsDown(dinner);
    } else if (passes(dinner.boy, kTakesChopsticks)) {
        hide(ohashiMC);
    } else if (!good && dinner.fatherAtTable.currentFrame() == 1 && atLastFrame(dinner.boy)) {
        playAll(dinner.fatherAtTable);
    } else if (good && passes(dinner.boy, kFatherCheers)) {
        playAll(dinner.fatherAtTable);
    } else {
        endAfterHold(dinner.fatherAtTable, dinner.tag, dinner.sticker, dinner.hold);
    }
}

/// He holds up the healthy dinner until the white comes; the others he leaves at a word of his own.
bool STAGE_KONDATE::doneCooking(const Dinner& dinner) {
    if (dinner.step != STEP_BAD_HEALTHY) return passes(dinner.cook, kDoneCooking);
    return whiteOutMC.currentFrame() == 1 && atLastFrame(dinner.cook);
}

void STAGE_KONDATE::laysTable(const Dinner& dinner) {
    dinner.step == STEP_BAD_HEALTHY ? hide(dinner.cook) : putAway(dinner.cook);
    show(tableHaikeiMC, hiFirstMC, maFirstMC, tableMC, ohashiMC);
    // They wait, still, for their turn.
    dinner.fatherAtTable.setVisible(true);
    dinner.dish.setVisible(true);
}

void STAGE_KONDATE::sitsDown(const Dinner& dinner) {
    if (!dinner.atTable.empty()) soundContorol(dinner.atTable);
    change(hiFirstMC, dinner.boy);
    change(maFirstMC, dinner.sister);
    if (!isClear(dinner.tag)) playAll(dinner.dish);
}

// What he has in mind.

void STAGE_KONDATE::changeDisp(MovieClip& holder, int status) {
    for (std::size_t i = 0; i < kHeld.size(); ++i) holder.clip(kHeld[i]).setVisible(int(i) + 1 == status);
}

/// His hand, and the hand with which he goes after the potato.
void STAGE_KONDATE::changeFatherDisp(int status) {
    changeDisp(fatherRecipeMC, status);
    changeDisp(fatherHirouMC, status);
}

void STAGE_KONDATE::bubbleShows() {
    hukidashiMC.gotoAndPlay(kBubbleShow);
}

/// The bubble takes its picture with it as it goes.
void STAGE_KONDATE::bubbleHides() {
    hukidashiMC.gotoAndPlay(kBubbleHide);
}

const STAGE_KONDATE::Dinner& STAGE_KONDATE::dinnerOf(int step) const {
    for (const Dinner& dinner : dinners_) {
        if (dinner.step == step) return dinner;
    }
    return dinners_[0];
}

}  // namespace pellimo

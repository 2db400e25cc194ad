/*
 * Drives the Santa search as a step machine: playStep runs the handler of the present animStat,
 * and the handlers watch the clips and move on when one reaches a frame or label. Between events
 * the stage rests in STEP_TAIKI, where the sister is brought to whatever tile is in view. A tap on
 * a suspect leaves that rest for his own step, which runs to a BAD2 ending. The good way returns
 * to it twice: the sign opens the shop and sets kSantaDue, the middle tile then brings the star
 * and kSantaArrived, and a tap on the fitting room starts the clear.
 */
#include "stage/STAGE_SANTA.h"

namespace pellimo {
namespace {

/// Steps that find the last picture of these endings before the play ends.
constexpr int kGlamourHold = 4;
constexpr int kStatueHold = 3;
constexpr int kMusclesHold = 4;

const Cue kCues[] = {
    {"SE_STAR_FALL"},
    {"SE_GASAGASA"},
    {"SE_GURUGURU"},
    {"SE_KATEN"},
    {"SE_KOTON"},
    {"SE_KOTON_2", {"SE_KOTON"}},
    {"SE_KOTON_3", {"SE_KOTON"}},
    {"SE_SHUTTER"},
    {"SE_SWITCH"},
    {"SE_KATATATAKI"},
    {"SE_KATATATAKI_2", {"SE_KATATATAKI"}},
    {"SE_NIGERU"},
    {"SE_KATSURA"},
    {"SE_GAAN"},
    {"SE_CUSHION"},
    {"SE_CUSHION_2", {"SE_CUSHION"}},
    {"SE_TUN"},
    {"SE_ACHI"},
    {"SE_OCHIKOMI"},
};

}  // namespace

// The entries must keep the order of the steps, because suspect() finds one by subtracting
// STEP_PIZA: STEP_GCHAN is 7, so 7 - 3 gives index 4, the last. The clips named here are members
// declared above suspects_ in the class, so they are already bound when this list copies their
// references. Moving suspects_ above them would break that.
STAGE_SANTA::STAGE_SANTA(Main& main)
    : ComicStage(main, "SANTA", kCues),
      suspects_{{
          {.step = STEP_PIZA,
           .hitArea = clip("_pizaHitAreaMC"),
           .sister = maFirstCenterMC,
           .poke = actor("_maPizaPonMC", Hidden),
           .back = pizaBackMC,
           .turned = actor("_pizaMaeMC", Hidden),
           .neighbours = {&kernelBackMC}},
          {.step = STEP_SEXY,
           .hitArea = clip("_sexyHitAreaMC"),
           .sister = maFirstCenterMC,
           .poke = actor("_maSexyPonMC", Hidden),
           .back = sexyBackMC,
           .turned = actor("_sexyMaeMC", Hidden),
           .neighbours = {&kernelBackMC, &pizaBackMC}},
          {.step = STEP_KERNEL,
           .hitArea = clip("_kernelHitAreaMC"),
           .sister = maFirstCenterMC,
           .poke = actor("_maKernelPonMC", Hidden),
           .back = kernelBackMC,
           .turned = actor("_kernelMaeMC", Hidden),
           .neighbours = {&pizaBackMC, &sexyBackMC}},
          {.step = STEP_MUKI,
           .hitArea = clip("_mukiHitAreaMC"),
           .sister = maFirstHidariMC,
           .poke = actor("_maMukiPonMC", Hidden),
           .back = mukiBackMC,
           .turned = actor("_mukiMaeMC", Hidden),
           .neighbours = {&gchanBackMC}},
          {.step = STEP_GCHAN,
           .hitArea = clip("_gchanHitAreaMC"),
           .sister = maFirstHidariMC,
           .poke = actor("_maGchanPonMC", Hidden),
           .back = gchanBackMC,
           .turned = actor("_gchanMaeMC", Hidden),
           .neighbours = {&mukiBackMC}},
      }} {}

void STAGE_SANTA::_start() {
    // The open part stays out of sight until onKanban reveals it.
    shutterMC.clip("_in").clip("_open").setVisible(false);
    // In the order of the tap codes.
    for (const Step step : {STEP_GCHAN, STEP_MUKI, STEP_KERNEL, STEP_SEXY, STEP_PIZA}) {
        // The handler keeps a reference into suspects_, not to a loop copy. It stays good after
        // the loop because the array is a member and is never resized.
        const Suspect& each = suspect(step);
        onTap(each.hitArea, [this, &each] { onSuspect(each); });
    }
    onTap(kanbanHitAreaMC, [this] { onKanban(); });
    onTap(sichakuHitAreaMC, [this] { onSichaku(); });
    changeAnimStat(STEP_START);
    moveBtnVisible(false);
    // This has to follow the lines above. standOnMiddle sets STEP_TAIKI and shows the move
    // buttons, and running it earlier would let STEP_START and the hidden buttons overwrite both.
    if (skipsIntro()) {
        hide(maFirstTekutekuMC);
        standOnMiddle();
    }
}

// When the view has just moved, the clip for the new tile is still hidden, so this is false until
// sisterFollowsView has brought her over and her walk has ended.
bool STAGE_SANTA::isIdle() const {
    const MovieClip& here = sisterHere();
    return takesTaps() && here.visible() && here.onLastFrame();
}

const MovieClip& STAGE_SANTA::sisterHere() const {
    if (tileNowNo == kLeftTile) return maFirstHidariMC;
    return tileNowNo == kRightTile ? maFirstMigiMC : maFirstCenterMC;
}

// One handler runs for each call. When it changes animStat, the handler of the new step gets its
// turn at the next call.
void STAGE_SANTA::playStep() {
    switch (animStat) {
        case STEP_START: return sisterWalksIn();
        case STEP_TAIKI: return sisterFollowsView();
        case STEP_PIZA: return pizzaManRuns();
        case STEP_SEXY: return glamourTwirls();
        case STEP_KERNEL: return statueSwings();
        case STEP_MUKI: return musclesFlex();
        case STEP_GCHAN: return grandpaUnmasked();
        case STEP_OPEN_SHOP: return shopOpens();
        case STEP_SANTA_KURU: return santaArrives();
        case STEP_SANTA_CLEAR: return santaComesOut();
    }
}

void STAGE_SANTA::sisterWalksIn() {
    if (!atLastFrame(maFirstTekutekuMC)) return;
    hide(maFirstTekutekuMC);
    standOnMiddle();
}

/// She stands where her walk onto the middle tile ends, whatever its length.
void STAGE_SANTA::standOnMiddle() {
    show(maFirstCenterMC);
    // On her last frame she counts as arrived, which is what isIdle and onSuspect ask for, so a
    // tap is good at once without a second walk.
    mcStop(maFirstCenterMC, maFirstCenterMC.totalFrames());
    changeAnimStat(STEP_TAIKI);
    moveBtnVisible(true);
}

// Which of her three clips is visible tells where she is, so a hidden clip on the tile in view
// means she has yet to come. Santa's arrival is tested last: if the shop opens while she is on
// another tile, she is first walked onto the middle one, and the star's step starts at a later
// call.
void STAGE_SANTA::sisterFollowsView() {
    if (!maFirstHidariMC.visible() && tileNowNo == kLeftTile) {
        walkInOn(maFirstHidariMC, kMiddleTile);
        putAway(maFirstCenterMC);
    } else if (!maFirstCenterMC.visible() && tileNowNo == kMiddleTile) {
        // sisterTile_ still holds the tile she is leaving, as walkInOn takes it by value and
        // overwrites the member at its end.
        walkInOn(maFirstCenterMC, sisterTile_);
        putAway(maFirstHidariMC, maFirstMigiMC);
    } else if (!maFirstMigiMC.visible() && tileNowNo == kRightTile) {
        walkInOn(maFirstMigiMC, kMiddleTile);
        putAway(maFirstCenterMC);
    } else if (santaStandbyFlg == kSantaDue && tileNowNo == kMiddleTile) {
        moveBtnVisible(false);
        changeAnimStat(STEP_SANTA_KURU);
    }
}

/// Her walk onto the middle tile is drawn from the left; from the right tile she comes the other way.
void STAGE_SANTA::walkInOn(MovieClip& arriving, int fromTile) {
    if (&arriving == &maFirstCenterMC) {
        // The inner _wish is flipped along with her, so the two cancel out (-1 times -1 is 1) and
        // it is not shown mirrored. The scale is set for both directions, since the clip keeps the
        // one from her last walk.
        const double facing = fromTile == kRightTile ? -1 : 1;
        arriving.setScaleX(facing);
        arriving.clip("_wish").setScaleX(facing);
    }
    replay(arriving);
    sisterTile_ = tileNowNo;
}

void STAGE_SANTA::onSuspect(const Suspect& suspect) {
    // A tap while she is still walking in does nothing. The first good tap hides her three clips
    // below, so a further tap on one of the five stops here too.
    if (!suspect.sister.visible() || !suspect.sister.onLastFrame()) return;
    changeAnimStat(suspect.step);
    moveBtnVisible(false);
    hide(maFirstHidariMC, maFirstCenterMC, maFirstMigiMC);
    show(suspect.poke);
    // She needs the room in front of the pizza man.
    if (suspect.step == STEP_PIZA) change(sexyBackMC, sexyBackHidariOutMC);
    for (MovieClip* neighbour : suspect.neighbours) playAll(neighbour->clip("_in"));
}

void STAGE_SANTA::onKanban() {
    changeAnimStat(STEP_OPEN_SHOP);
    moveBtnVisible(false);
    soundContorol("SE_SWITCH");
    playAll(kanbanMC);
    // With its hit area gone the sign can't be tapped again. The sign's own clip plays on, and
    // shopOpens waits for its end.
    hide(kanbanHitAreaMC, kanbanMC.clip("_in"));
    reveal(shutterMC.clip("_in").clip("_open"));
}

void STAGE_SANTA::onSichaku() {
    MovieClip& shut = sichakuFirstMC.clip("_close");
    if (sichakuFirstMC.visible()) {
        soundContorol("SE_KATEN");
        // The open curtain takes the old state of the shut one, so this must come before the flip.
        // With the curtain shut, _open becomes visible and _close hidden, and the next tap
        // reverses that. In the other order both would be shown, or both hidden.
        sichakuFirstMC.clip("_open").setVisible(shut.visible());
        shut.setVisible(!shut.visible());
    } else if (sichakuInSantaMC.visible()) {
        // This way in exists once santaArrives has put sichakuInSantaMC in the place of
        // sichakuFirstMC.
        soundContorol("SE_KATEN");
        changeAnimStat(STEP_SANTA_CLEAR);
        moveBtnVisible(false);
        reveal(sichakuInSantaMC.clip("_open"), sichakuInSantaMC.clip("_santa"));
        sichakuInSantaMC.clip("_close").setVisible(false);
        hide(maFirstMigiMC);
        // Her ending clip takes over here, but santaComesOut sets it playing only when
        // santaClear1MC has finished.
        reveal(maClearMC);
        playAll(sichakuInSantaMC);
    }
}

// Returns true on the two calls that do something: at the poke's label his back starts to play,
// and at the poke's last frame he is swapped for his turned clip. On the calls in between it
// returns false, and the caller goes on to its own checks.
bool STAGE_SANTA::turnsRound(const Suspect& suspect) {
    moveBtnVisible(false);
    if (passes(suspect.poke, "SE_KATATATAKI_2")) {
        // The back must still be visible for the swap below. The swap hides it, so the poke
        // resting on its last frame can't set it off again.
        suspect.back.play();
    } else if (suspect.back.visible() && atLastFrame(suspect.poke)) {
        change(suspect.back, suspect.turned);
    } else {
        return false;
    }
    return true;
}

void STAGE_SANTA::pizzaManRuns() {
    const Suspect& pizzaMan = suspect(STEP_PIZA);
    // Called ahead of the early return, so it also runs on the steps that turnsRound takes for
    // itself. The other four endings keep the same order.
    listenTo(pizzaMan.poke, pizaMoveMC, maPizaMoveMC);
    if (turnsRound(pizzaMan)) return;
    if (finished(pizzaMan.turned)) {
        soundContorol("SE_NIGERU");
        hide(pizzaMan.turned, pizzaMan.poke);
        show(maPizaMoveMC, pizaMoveMC);
    } else if (passes(maPizaMoveMC, "end")) {
        end(EndTag::BAD2, kPizzaMan);
    }
}

void STAGE_SANTA::glamourTwirls() {
    const Suspect& glamour = suspect(STEP_SEXY);
    listenTo(glamour.poke, sexyMoveMC, maSexyMoveMC);
    if (turnsRound(glamour)) return;
    if (finished(glamour.turned)) {
        hide(glamour.turned, glamour.poke);
        show(maSexyMoveMC, sexyMoveMC);
    } else {
        endAfterHold(maSexyMoveMC, EndTag::BAD2, kGlamour, kGlamourHold);
    }
}

void STAGE_SANTA::statueSwings() {
    const Suspect& statue = suspect(STEP_KERNEL);
    listenTo(statue.poke, kernelMoveMC.clip("_in"), maKernelMoveMC);
    if (turnsRound(statue)) return;
    // Her reaction starts while he is still turning, so her clip and his change at different
    // moments: hers at this label, his own once the turn has finished.
    if (passes(statue.turned, "ma_start")) {
        soundContorol("SE_ACHI");
        hide(statue.poke);
        show(maKernelMoveMC);
    } else if (finished(statue.turned)) {
        change(statue.turned, kernelMoveMC);
    } else {
        endAfterHold(maKernelMoveMC, EndTag::BAD2, kStatue, kStatueHold);
    }
}

void STAGE_SANTA::musclesFlex() {
    const Suspect& muscles = suspect(STEP_MUKI);
    listenTo(muscles.poke, mukiMoveMC, maMukiMoveMC);
    if (turnsRound(muscles)) return;
    if (finished(muscles.turned)) {
        soundContorol("SE_CUSHION");
        hide(muscles.turned, muscles.poke);
        show(maMukiMoveMC, mukiMoveMC);
    } else {
        endAfterHold(maMukiMoveMC, EndTag::BAD2, kMuscles, kMusclesHold);
    }
}

// His part is a relay of turned, gchanMove1MC and gchanMove2MC, and gchanMovePizaMC joins in
// partway through the first move. The ending is timed on the sister's clip, which starts together
// with gchanMove1MC, and not on his last one.
void STAGE_SANTA::grandpaUnmasked() {
    const Suspect& grandpa = suspect(STEP_GCHAN);
    listenTo(grandpa.poke, gchanMove1MC, gchanMove2MC, maGchanMoveMC);
    if (turnsRound(grandpa)) return;
    if (finished(grandpa.turned)) {
        hide(grandpa.turned, grandpa.poke);
        show(maGchanMoveMC, gchanMove1MC);
    } else if (passes(gchanMove1MC, "start_piza")) {
        soundContorol("SE_NIGERU");
        show(gchanMovePizaMC);
    } else if (finished(gchanMove1MC)) {
        soundContorol("SE_KATSURA");
        change(gchanMove1MC, gchanMove2MC);
    } else {
        endAfterHold(maGchanMoveMC, EndTag::BAD2, kGrandpa, 1);
    }
}

void STAGE_SANTA::shopOpens() {
    if (finished(kanbanMC)) {
        hide(kanbanMC);
        playAll(shutterMC);
        soundContorol("SE_SHUTTER");
    } else if (atLastFrame(shutterMC)) {
        // Until now the fitting room took no tap. From here its curtain can be opened and shut
        // while Santa is still to come.
        sichakuHitAreaMC.setVisible(true);
        changeAnimStat(STEP_TAIKI);
        santaStandbyFlg = kSantaDue;
        moveBtnVisible(true);
    }
}

void STAGE_SANTA::santaArrives() {
    moveBtnVisible(false);
    // The star waits for her to finish walking in. The test for frame 1 keeps it from being
    // started again once it is running.
    if (shootingStarMC.currentFrame() == 1 && atLastFrame(maFirstCenterMC)) {
        playAll(shootingStarMC);
    } else if (passes(shootingStarMC, "star_fall")) {
        soundContorol("SE_STAR_FALL");
        hide(starMC);
        reveal(shootingStarMC);
    } else if (atLastFrame(shootingStarMC)) {
        // This has to leave kSantaDue, or sisterFollowsView would begin the arrival again as soon
        // as the middle tile was in view.
        santaStandbyFlg = kSantaArrived;
        moveBtnVisible(true);
        changeAnimStat(STEP_TAIKI);
        hide(shootingStarMC, sichakuFirstMC);
        reveal(sichakuInSantaMC);
        // The sleigh comes out of the star and flies off to land on the shop.
        show(tonakaiMC);
    }
}

void STAGE_SANTA::santaComesOut() {
    listenTo(sichakuInSantaMC.clip("_santa"), sichakuMoveMC, santaClear2MC, maClearMC);
    // The visibility test is needed because _santa stays on its last frame after its parent is
    // hidden. Without it this branch would match at every step and the later clips would never get
    // their turn.
    if (sichakuInSantaMC.visible() && atLastFrame(sichakuInSantaMC.clip("_santa"))) {
        hide(sichakuInSantaMC);
        show(sichakuMoveMC);
        soundContorol("SE_KATEN");
    } else if (finished(sichakuMoveMC)) {
        soundContorol("SE_NIGERU");
        change(sichakuMoveMC, sichakuSantaMC);
    } else if (finished(sichakuSantaMC)) {
        // He turns to his sack as himself alone: the one who stepped out goes, so that no second hat or
        // second pair of hands shows behind him while he reaches in.
        change(sichakuSantaMC, santaClear1MC);
    } else if (finished(santaClear1MC)) {
        change(santaClear1MC, santaClear2MC);
        // Her clip is started along with his last one, and its end closes the play.
        playAll(maClearMC);
    } else {
        // The fanfare is a cue of the last moment's art.
        endAfterHold(maClearMC, EndTag::CLEAR, kRealSanta, 1);
    }
}

}  // namespace pellimo

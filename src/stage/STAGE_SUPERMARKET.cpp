/*
 * Lets the boy search a shop by poking women seen from behind, with all of them handled by the
 * same code. What sets one apart, such as her clips, tile, label and ending, is a row of women_. A
 * tap goes to onWoman(), which puts her step in animStat; playStep() turns that step back into her
 * row and calls boyPokes() until the ending. Between the walk-in and the tap, boyFollowsView()
 * keeps the boy on the tile being shown.
 */
#include "stage/STAGE_SUPERMARKET.h"

namespace pellimo {
namespace {

/// The frame of the boy's idle clip on which he has arrived.
constexpr int kStandingFrame = 12;

// SE_TUN_2, SE_RIA_DOKI and SE_RIA_SYOGEKI also steer boyPokes(), so these labels can't be renamed
// for the sound alone.
const Cue kCues[] = {
    {"SE_TUN"},
    {"SE_TUN_2", {"SE_TUN"}},
    {"SE_MOTHER_OKORU"},
    {"SE_OBAKE", {"SE_OBAKE", "SE_KATAKATA_FADE"}},
    {"SE_KUI"},
    {"SE_KUI_2", {"SE_KUI"}},
    {"SE_KISU"},
    {"SE_KISU_HANASU"},
    {"SE_RIA_HO"},
    {"SE_RIA_DOKI"},
    {"SE_RIA_SYOGEKI", {"SE_ACHI"}},
    {"SE_ALIEN"},
};

}  // namespace

// The rows must stand in the order of their steps, as playStep() finds a row by animStat -
// STEP_MOTHER: the ghost, at index 2, needs STEP_GHOST to be STEP_MOTHER + 2. Members are
// initialised in the order of their declaration, so the back clips named here have to be declared
// before women_.
STAGE_SUPERMARKET::STAGE_SUPERMARKET(Main& main)
    : ComicStage(main, "SUPERMARKET", kCues),
      women_{{
          {.step = STEP_MOTHER,
           .tile = kLeftTile,
           .hitArea = clip("_motherHitAreaMC"),
           .poke = actor("_hiMotherTunMC", Hidden),
           .back = motherBackMC,
           .turned = actor("_motherInMC", Hidden),
           .takesBoy = "TUN_END",
           .neighbours = {&mukiBackMC},
           .ending = EndTag::CLEAR,
           .sticker = kMotherFound},
          {.step = STEP_MUKI,
           .tile = kLeftTile,
           .hitArea = clip("_mukiHitAreaMC"),
           .poke = actor("_hiMukiTunMC", Hidden),
           .back = mukiBackMC,
           .turned = actor("_mukiInMC", Hidden),
           .takesBoy = "SE_RIA_SYOGEKI",
           .neighbours = {&motherBackMC},
           .ending = EndTag::BAD,
           .sticker = kLifted},
          {.step = STEP_GHOST,
           .tile = kRightTile,
           .hitArea = clip("_ghostHitAreaMC"),
           .poke = actor("_hiGhostTunMC", Hidden),
           .back = ghostBackMC,
           .turned = actor("_ghostInMC", Hidden),
           .takesBoy = "SE_RIA_SYOGEKI",
           .neighbours = {&alienBackMC, &sexyBackMigiMC},
           .ending = EndTag::BAD4,
           .sticker = kSpooked},
          {.step = STEP_SEXY,
           .tile = kRightTile,
           .hitArea = clip("_sexyHitAreaMC"),
           .poke = actor("_hiSexyTunMC", Hidden),
           .back = sexyBackMC,
           .turned = actor("_sexyInMC", Hidden),
           .takesBoy = "SE_RIA_DOKI",
           .neighbours = {&alienBackMC, &ghostBackMC},
           .ending = EndTag::BAD,
           .sticker = kScented},
          {.step = STEP_ALIIEN,
           .tile = kRightTile,
           .hitArea = clip("_alienHitAreaMC"),
           .poke = actor("_hiAlienTunMC", Hidden),
           .back = alienBackMC,
           .turned = actor("_alienInMC", Hidden),
           .takesBoy = "SE_RIA_SYOGEKI",
           .neighbours = {&ghostBackMC, &sexyBackMC},
           .ending = EndTag::BAD4,
           .sticker = kBeamedUp},
      }} {}

void STAGE_SUPERMARKET::_start() {
    for (const Woman& woman : women_) {
        // The handler keeps a reference to the row, so women_ must stay in place for as long as
        // taps can arrive.
        onTap(woman.hitArea, [this, &woman] { onWoman(woman); });
        playAll(woman.back.clip("_in").clip("_browsing"));
    }
    changeAnimStat(STEP_START);
    moveBtnVisible(false);
    if (skipsIntro()) beginSearch();
}

void STAGE_SUPERMARKET::playStep() {
    switch (animStat) {
        case STEP_END: return;
        case STEP_START: return boyWalksIn();
        case STEP_TAIKI: return boyFollowsView();
        // Every other value is taken for a woman's step; at() throws std::out_of_range if it has
        // no row.
        default: return boyPokes(women_.at(std::size_t(animStat - STEP_MOTHER)));
    }
}

void STAGE_SUPERMARKET::boyWalksIn() {
    listenTo(hiTekutekuMC);
    if (hiTekutekuMC.onLastFrame()) beginSearch();
}

void STAGE_SUPERMARKET::beginSearch() {
    change(hiTekutekuMC, hiFirstMC);
    // Comes after change() so that he is left standing on this frame, whatever the swap did to the
    // clip.
    hiFirstMC.gotoAndStop(kStandingFrame);
    changeAnimStat(STEP_TAIKI);
    moveBtnVisible(true);
}

// He has one clip for each tile. When the view has moved, the clip for the new tile is still
// hidden, and that triggers a single swap; on later steps nothing happens.
void STAGE_SUPERMARKET::boyFollowsView() {
    MovieClip& here = tileNowNo == kLeftTile ? hiFirstLeftMC : hiFirstMC;
    MovieClip& there = tileNowNo == kLeftTile ? hiFirstMC : hiFirstLeftMC;
    if (!here.visible()) moveOn(there, here);
}

void STAGE_SUPERMARKET::onWoman(const Woman& woman) {
    // A tap on a woman who isn't on the tile in view is dropped before any state changes.
    if (tileNowNo != woman.tile) return;
    changeAnimStat(woman.step);
    moveBtnVisible(false);
    hide(hiFirstMC, hiFirstLeftMC);
    show(woman.poke);
    // She stands in the middle, so she has a clip for making room on either side.
    if (woman.step == STEP_GHOST) {
        hide(sexyBackMC);
        sexyBackMigiMC.setVisible(true);
    }
    // Has to follow the swap above: the ghost's row lists sexyBackMigiMC, which is the clip in
    // view by now, and not sexyBackMC.
    for (MovieClip* neighbour : woman.neighbours) playAll(neighbour->clip("_in"));
}

void STAGE_SUPERMARKET::boyPokes(const Woman& woman) {
    MovieClip& poking = woman.poke.clip("_in");
    listenTo(poking, woman.turned);
    if (passes(poking, "SE_TUN_2")) {
        woman.back.play();
    } else if (woman.back.visible() && poking.onLastFrame()) {
        change(woman.back, woman.turned);
    } else if (passes(woman.turned, woman.takesBoy)) {
        poking.gotoAndStop(1);
        hide(woman.poke);
    } else if (woman.turned.onLastFrame()) {
        end(woman.ending, woman.sticker);
    }
}

}  // namespace pellimo

/*
 * Runs a scene in which four parts are found and put on a snowman's face, with three mishaps that
 * can end it early. Taps and drops start a clip and set animStat, and playStep then calls the
 * handler that watches that clip and returns to STEP_TAIKI when it is done. The four Part members
 * hold what the snowman wears: partGoesOn sets them, the good ending starts when all are set, and
 * the bad endings read them to dress the damaged face. The three bad endings meet in
 * familyIsDismayed, which differs only by clip, sticker and reaction.
 */
#include "stage/STAGE_YUKIDARUMA.h"

#include <algorithm>
#include <utility>

namespace pellimo {
namespace {

/// The snow pile is swept away in five strokes, each from one of these labels to the next "END"; a tap on
/// the pile at rest sets the next stroke going from where the last one stopped.
constexpr std::pair<std::string_view, std::string_view> kNextStroke[] = {
    {"START1", "START1"}, {"END1", "START2"}, {"END2", "START3"}, {"END3", "START4"}, {"END4", "START5"},
};
// These ends only return the play to idle. The fifth is kept apart because it also clears the pile
// away.
constexpr std::string_view kStrokesEnd[] = {"END1", "END2", "END3", "END4"};
constexpr std::string_view kLastStrokeEnd = "END5";
/// Where the sister goes round to the snowman's other side.
constexpr std::string_view kFirstGloveOn = "FIRST_STOP";

/// The icicle's pieces break away one after another.
struct Piece {
    std::string_view label;
    std::string_view name;
};
constexpr Piece kPieces[] = {
    {"START_FIRST", "hahen1"}, {"START_SECOND", "hahen2"}, {"START_FINAL", "hahen3"}};

/// How the family takes each mishap: the onlookers' reactions of the bad endings carry one of each.
constexpr std::string_view kMeltedDismay = "melted";
constexpr std::string_view kBuriedDismay = "buried";
constexpr std::string_view kRadishDismay = "radish";
// familyIsDismayed goes through this whole list to hide the reactions that don't belong to the
// mishap, so a new mishap needs its label here as well.
constexpr std::string_view kDismays[] = {kMeltedDismay, kBuriedDismay, kRadishDismay};

const Cue kCues[] = {
    {"SE_SMALL_DOOR"},
    {"SE_NEZUMI"},
    {"SE_SLIDE_OPEN"},
    {"SE_SLIDE_CLOSE"},
    {"SE_PUCHI"},
    {"SE_PARTS"},
    {"SE_OCHIKOMI"},
    {"SE_GAAN"},
    {"SE_WARERU"},
    {"SE_ZINARI"},
    {"SE_DOSA"},
    {"SE_YUKIHARAU"},
    {"SE_YUKIHARAU_2", {"SE_YUKIHARAU"}},
    {"SE_YUKIHARAU_3", {"SE_YUKIHARAU"}},
    {"SE_YUKIHARAU_4", {"SE_YUKIHARAU"}},
    {"SE_YUKIHARAU_5", {"SE_YUKIHARAU"}},
    {"SE_TSURARA"},
    {"SE_TSURARA_2", {"SE_TSURARA"}},
    {"SE_TSURARA_3", {"SE_TSURARA"}},
    {"SE_KATATATAKI"},
};

}  // namespace

STAGE_YUKIDARUMA::STAGE_YUKIDARUMA(Main& main) : ComicStage(main, "YUKIDARUMA", kCues) {}

void STAGE_YUKIDARUMA::_start() {
    hide(treeOpen);
    // The face starts bare. Each of these clips comes back in partGoesOn, when its part has
    // finished going on.
    for (const Part* part : {&kuchi, &me, &hana, &muffler}) hide(part->onFace);
    registerTaps();
    registerDrops();
}

void STAGE_YUKIDARUMA::registerTaps() {
    onTap(treeHitAreaMC, [this] { onTree(); });
    onTap(hidariHitAreaMC, [this] { onHidari(); });
    onTap(migiHitAreaMC, [this] { onMigi(); });
    onTap(buttonHitAreaMC, [this] { onButton(); });
    onTap(mufflerHitAreaMC, [this] { onMuffler(); });
    onTap(turaraHitAreaMC, [this] { onTurara(); });
    onTap(yukiHitAreaMC, [this] { onYuki(); });
    // The carrot and the radish can't be tapped at first: their hit areas start hidden, and
    // snowIsSwept reveals both after the last stroke.
    onTap(ninjinHitAreaMC, [this] { pickUp(ITEM_NO_NINJIN, yasaiMC.clip("ninjin"), ninjinHitAreaMC); });
    onTap(daikonHitAreaMC, [this] { pickUp(ITEM_NO_DAIKON, yasaiMC.clip("daikon"), daikonHitAreaMC); });
}

void STAGE_YUKIDARUMA::registerDrops() {
    // All the drops share one hit area, so the item alone decides which part goes on. Each step
    // must be paired with the same part here and in playStep, or partGoesOn would wait for a clip
    // that nobody started.
    onDrop(ITEM_NO_DONGURI, yukidarumaHitAreaMC, [this] { setOn(STEP_SET_DONGURI, kuchi); });
    onDrop(ITEM_NO_BUTTON, yukidarumaHitAreaMC, [this] { setOn(STEP_SET_BUTTON, me); });
    onDrop(ITEM_NO_NINJIN, yukidarumaHitAreaMC, [this] { setOn(STEP_SET_NINJIN, hana); });
    onDrop(ITEM_NO_MUFFLER, yukidarumaHitAreaMC, [this] { setOn(STEP_SET_MUFFLER, muffler); });
    // Once the snowman has its carrot, there is no room for a radish.
    refuseDrop(ITEM_NO_DAIKON, yukidarumaHitAreaMC, [this] { return hana.set; });
    // Only the carrot protects the snowman. With eyes, mouth and muffler on but no nose, the
    // radish is still accepted and leads to a bad ending.
    onDrop(ITEM_NO_DAIKON, yukidarumaHitAreaMC, [this] { putRadishOn(); });
}

void STAGE_YUKIDARUMA::playStep() {
    // STEP_TAIKI has no case, so nothing moves on here while the play is idle.
    switch (animStat) {
        case STEP_RUN_RISU: return squirrelRuns();
        case STEP_GET_BUTTON: return buttonsComeOff();
        case STEP_YUKI_DOKERU: return snowIsSwept();
        case STEP_SET_DONGURI: return partGoesOn(kuchi);
        case STEP_SET_BUTTON: return partGoesOn(me);
        case STEP_SET_NINJIN: return partGoesOn(hana);
        case STEP_SET_MUFFLER: return partGoesOn(muffler);
        case STEP_CLEAR: return familyFinishesSnowman();
        case STEP_BAD_TOKERU: return snowmanMelts();
        case STEP_BAD_YUKI: return roofSnowFalls();
        case STEP_BAD_DAIKON: return radishIsTooHeavy();
    }
}

// Idle.

void STAGE_YUKIDARUMA::onTree() {
    if (treeClose.visible()) {
        change(treeClose, treeOpen);
        soundContorol("SE_SMALL_DOOR");
    } else if (risu.visible()) {
        hide(risu);
        show(risuRunMC);
        soundContorol("SE_NEZUMI");
        changeAnimStat(STEP_RUN_RISU);
    } else if (donguri.visible()) {
        pickUp(ITEM_NO_DONGURI, donguri);
    }
}

void STAGE_YUKIDARUMA::onHidari() {
    hide(hidariHitAreaMC);
    playAll(tobiraHidariMC);
    soundContorol("SE_SLIDE_OPEN");
}

void STAGE_YUKIDARUMA::onButton() {
    hide(buttonHitAreaMC);
    playAll(gchanButton);
    soundContorol("SE_PUCHI");
    // The item is not handed over yet. buttonsComeOff does that when the clip has played out.
    changeAnimStat(STEP_GET_BUTTON);
}

void STAGE_YUKIDARUMA::onMuffler() {
    pickUp(ITEM_NO_MUFFLER, mufflerHitAreaMC, gchanMuffler, gchanBadMuffler);
}

void STAGE_YUKIDARUMA::onYuki() {
    // The label under the resting pile says how far the sweeping has got. At "END2" the search
    // finds the pair {"END2", "START3"}, and the clip plays on from "START3".
    const auto stroke = std::ranges::find(kNextStroke, yasaiKakushiMC.currentLabel(),
                                          &std::pair<std::string_view, std::string_view>::first);
    // A label outside the table, such as "END5", has no next stroke, and the end iterator must not
    // be read.
    if (stroke == std::end(kNextStroke)) return;
    yasaiKakushiMC.gotoAndPlay(stroke->second);
    changeAnimStat(STEP_YUKI_DOKERU);
}

void STAGE_YUKIDARUMA::setOn(Step step, Part& part) {
    changeAnimStat(step);
    playAll(part.goingOn);
}

void STAGE_YUKIDARUMA::squirrelRuns() {
    if (!atLastFrame(risuRunMC)) return;
    changeAnimStat(STEP_TAIKI);
    moveOn(risuRunMC, risuHomeMC);
}

void STAGE_YUKIDARUMA::buttonsComeOff() {
    if (!atLastFrame(gchanButton)) return;
    changeAnimStat(STEP_TAIKI);
    getItem(ITEM_NO_BUTTON);
    // Grandpa has a second clip for the bad endings, and its buttons must go too, or they would be
    // back on him when he is dismayed.
    hide(gchanButton, gchanBadButton);
}

void STAGE_YUKIDARUMA::snowIsSwept() {
    listenTo(yasaiKakushiMC);
    if (passes(yasaiKakushiMC, kLastStrokeEnd)) {
        changeAnimStat(STEP_TAIKI);
        hide(yukiHitAreaMC, yasaiKakushiMC);
        reveal(daikonHitAreaMC, ninjinHitAreaMC);
    } else if (std::ranges::any_of(kStrokesEnd,
                                   [this](std::string_view end) { return passes(yasaiKakushiMC, end); })) {
        changeAnimStat(STEP_TAIKI);
    }
}

// The good ending.

void STAGE_YUKIDARUMA::partGoesOn(Part& part) {
    if (!atLastFrame(part.goingOn)) return;
    hide(part.goingOn);
    // The muffler has no mark on the empty face, so its pointer is null.
    if (part.mark) hide(*part.mark);
    reveal(part.onFace);
    // This must come before allPartsSet is asked, or the fourth part would not be counted and the
    // ending would not start.
    part.set = true;
    soundContorol("SE_PARTS");
    if (!allPartsSet()) return changeAnimStat(STEP_TAIKI);
    beginEnding(STEP_CLEAR);
    hide(hiWish);
    playAll(maFirstMC, gchanFirstMC);
}

bool STAGE_YUKIDARUMA::allPartsSet() const {
    return kuchi.set && me.set && hana.set && muffler.set;
}

// Called on every step of the good ending. Each branch swaps out the clip that its own condition
// tests, and so hands over to the next: the first pose, the walk, one side of the snowman, the
// other side, and the final cheer.
void STAGE_YUKIDARUMA::familyFinishesSnowman() {
    listenTo(tebukuroMC);
    if (finished(maFirstMC)) {
        hide(maFirstMC, gchanFirstMC);
        playAll(maClearMoveMC, gchanClearMoveMC);
    } else if (finished(maClearMoveMC)) {
        hide(maClearMoveMC);
        show(maClearMigiMC);
        playAll(tebukuroMC);
    } else if (passes(tebukuroMC, kFirstGloveOn)) {
        change(maClearMigiMC, maClearHidariMC);
        soundContorol("SE_PARTS");
    } else if (maClearHidariMC.visible() && atLastFrame(tebukuroMC)) {
        soundContorol(kClearCue);
        hide(maClearHidariMC, gchanClearMoveMC);
        show(maClearMC, gchanClearMC);
        boyReacts(hiYatta);
    }
    // Stands outside the chain so that it is asked on every step, whichever branch has run.
    endAfterHold(maClearMC, EndTag::CLEAR, kSnowmanDone, 4);
}

// The bad endings.

void STAGE_YUKIDARUMA::onMigi() {
    hide(migiHitAreaMC, hiWish);
    playAll(tobiraMigiMC);
    soundContorol("SE_SLIDE_OPEN");
    beginEnding(STEP_BAD_TOKERU);
    // One call is enough: the ending has begun, and no step that sets a part runs during it.
    dressMeltingFaces();
}

void STAGE_YUKIDARUMA::snowmanMelts() {
    if (finished(tobiraMigiMC)) {
        hide(tobiraMigiMC);
        playAll(netsuMC);
        soundContorol("SE_OCHIKOMI");
    } else if (darumaBadTokeruAseMC.currentFrame() == 1 && atLastFrame(netsuMC)) {
        show(darumaBadTokeruAseMC);
    } else if (darumaFirstBodyMC.visible() && atLastFrame(darumaBadTokeruAseMC)) {
        hide(darumaFirstBodyMC, darumaFirstHeadMC, darumaFaceMC, darumaFacePosMC, darumaBadTokeruAseMC);
        reveal(darumaBadTokeru2HeadMC, darumaBadTokeru2FacePosMC, darumaBadTokeru2FaceMC);
        show(darumaBadTokeru2BodyMC);
    } else if (finished(darumaBadTokeru2BodyMC)) {
        hide(darumaBadTokeru2BodyMC, darumaBadTokeru2HeadMC, darumaBadTokeru2FacePosMC,
             darumaBadTokeru2FaceMC);
        reveal(darumaBadTokeru3HeadMC, darumaBadTokeru3FacePosMC, darumaBadTokeru3FaceMC);
        show(darumaBadTokeru3BodyMC);
    } else if (finished(darumaBadTokeru3BodyMC)) {
        hide(darumaBadTokeru3BodyMC, darumaBadTokeru3HeadMC, darumaBadTokeru3FacePosMC,
             darumaBadTokeru3FaceMC);
        reveal(darumaBadTokeru4FaceMC);
        show(darumaBadTokeru4BodyMC);
    } else if (darumaBadTokeru4BodyMC.visible()) {
        // The family take it in as the last lump gives way, and watch the slush spread.
        familyIsDismayed(darumaBadTokeru3BodyMC, kMelted, kMeltedDismay);
    }
}

void STAGE_YUKIDARUMA::dressMeltingFaces() {
    // A part that was put on shows on the faces, and one that is missing shows as its mark. With
    // only the eyes and the muffler on, the faces show "me_hidari" and "muffler", and the marks
    // show "hana" and "kuchi". The muffler has no mark, and the fourth shape is not given marks
    // either.
    for (MovieClip* face : {&darumaBadTokeru2FaceMC, &darumaBadTokeru3FaceMC, &darumaBadTokeru4FaceMC}) {
        face->clip("me_hidari").setVisible(me.set);
        face->clip("hana").setVisible(hana.set);
        face->clip("kuchi").setVisible(kuchi.set);
        face->clip("muffler").setVisible(muffler.set);
    }
    for (MovieClip* marks : {&darumaBadTokeru2FacePosMC, &darumaBadTokeru3FacePosMC}) {
        marks->clip("me_hidari").setVisible(!me.set);
        marks->clip("hana").setVisible(!hana.set);
        marks->clip("kuchi").setVisible(!kuchi.set);
    }
}

void STAGE_YUKIDARUMA::onTurara() {
    hide(hiWish);
    beginEnding(STEP_BAD_YUKI);
    reveal(turaraCrashMC);
    playAll(turaraMC);
    // The pieces stay on the icicle until each breaks away.
    turaraCrashMC.play();
}

void STAGE_YUKIDARUMA::roofSnowFalls() {
    listenTo(turaraMC);
    // The pieces are looked after apart from the chain below, because they break away while the
    // crash clip is still running. Passing "START_SECOND", for instance, sets "hahen2" going.
    for (const Piece& piece : kPieces) {
        if (!passes(turaraCrashMC, piece.label)) continue;
        turaraCrashMC.clip(piece.name).play();
        soundContorol("SE_WARERU");
    }
    // The roof snow waits on frame 1 until the icicle has finished breaking. Once it plays it has
    // left that frame, so the rumble isn't started again.
    if (yaneYukiFirstMC.currentFrame() == 1 && atLastFrame(turaraCrashMC)) {
        hide(turaraMC);
        playAll(yaneYukiFirstMC);
        soundContorol("SE_ZINARI");
    } else if (finished(yaneYukiFirstMC)) {
        soundContorol("SE_DOSA");
        hide(yaneYukiFirstMC);
        reveal(yaneYukiBadMC);
        show(darumaBadyukiFallMC);
    } else {
        // Also reached while the icicle is still breaking. familyIsDismayed returns at once until
        // dismayAfter says that it is time.
        familyIsDismayed(darumaBadyukiFallMC, kBuried, kBuriedDismay);
    }
}

void STAGE_YUKIDARUMA::putRadishOn() {
    hide(hiWish);
    beginEnding(STEP_BAD_DAIKON);
    playAll(darumaPartsDaikonMC);
    // The head, the face and its marks give way together to the one clip that shows them askew,
    // while the body stays.
    hide(darumaFaceMC, darumaFacePosMC, darumaFirstHeadMC);
    // Only eyes that it had can fall from its face.
    if (me.set) reveal(darumaPartsFallMeMC);
    reveal(darumaFaceZureruMC);
    dressFaceAskew();
}

void STAGE_YUKIDARUMA::radishIsTooHeavy() {
    listenTo(darumaPartsDaikonMC, darumaPartsFallDaikonMC, darumaPartsFallMeMC);
    if (finished(darumaPartsDaikonMC)) {
        hide(darumaPartsDaikonMC);
        show(darumaPartsFallDaikonMC);
        playAll(darumaPartsFallMeMC, darumaFaceZureruMC);
    } else {
        familyIsDismayed(darumaFaceZureruMC, kRadishNose, kRadishDismay);
    }
}

void STAGE_YUKIDARUMA::dressFaceAskew() {
    // The clip holds both the part and its empty mark, and the wrong one of each pair is hidden.
    // With eyes but no mouth, "me_pos" and "kuchi" go. The nose needs no choice, as the radish is
    // refused once the carrot is on.
    MovieClip& face = darumaFaceZureruMC.clip("_in");
    face.clip(me.set ? "me_pos" : "me").setVisible(false);
    face.clip(kuchi.set ? "kuchi_pos" : "kuchi").setVisible(false);
    darumaFaceZureruMC.clip("muffler").setVisible(muffler.set);
}

void STAGE_YUKIDARUMA::boyReacts(MovieClip& reaction) {
    hide(hiTaiki);
    replay(reaction);
}

void STAGE_YUKIDARUMA::familyIsDismayed(const MovieClip& mishap, Sticker sticker, std::string_view dismay) {
    // Called step after step, but the rest runs only when dismayAfter returns true. All three
    // mishaps share the same end tag, and the sticker tells them apart.
    if (!dismayAfter(mishap, maFirstMC, maBadMC, EndTag::BAD2, sticker)) return;
    // Grandpa is struck where he stands.
    hide(gchanFirstMC);
    reveal(gchanBadMC);
    soundContorol("SE_GAAN");
    boyReacts(hiGaan);
    // Each of the three takes this mishap in a way of their own.
    for (MovieClip* onlooker : {&maBadMC, &gchanBadMC, &hiGaan}) {
        for (const std::string_view each : kDismays) {
            MovieClip& reaction = onlooker->clip(each);
            reaction.setVisible(each == dismay);
            if (each == dismay) reaction.gotoAndPlay(1);
        }
    }
}

}  // namespace pellimo

/*
 * Gathers hearts around a river, lets the player give them to the boy, and turns what he holds
 * into one of several endings. Gifts and a tap on Orihime do not act at once: standBy notes the
 * step to come, and waitForBoy carries it out when the boy's head animation is back on its first
 * frame. getHeartCount and given_ record the gifts; they decide his pose, the hearts drawn in his
 * hands and, in weaverComes, the ending. The peach and the moon wait for nobody and begin their
 * endings straight from the tap.
 */
#include "stage/STAGE_TANABATA.h"

#include <cmath>

#include "frame/Tutility.h"

namespace pellimo {
namespace {

/// The peach and the river heart can be caught once they have come out of the distance.
constexpr int kCatchableFrom = 24;
/// The frames of the boy's head animation in which the heart out of his bun can be taken. It shows from
/// frame 13 to frame 108, four seconds, long enough for someone who sees it and then reaches for it; the
/// window runs a few frames past that, so that a tap on the heart as it was last seen, which lands a frame
/// or two later, still takes it.
constexpr int kBunHeartFrom = 13;
constexpr int kBunHeartTo = 111;
/// Where the heart out of his bun begins to sink back, and where the bun begins to shut.
constexpr int kBunHeartSinks = 102;
constexpr int kBunShuts = 110;
/// The sightings of an Orihime ending's last frame before the play ends.
constexpr int kSulkSightings = 2;

const char* const kHeartNames[] = {"heart1", "heart2", "heart3"};
/// The hearts that he can hold, by where they came from.
constexpr int kHeldSlots = 3;
// In the order of the heart items, since holdHearts finds the name by the distance from
// ITEM_NO_HEART: the bridge's heart is the first item, the bun's the fourth.
const char* const kHeartKinds[] = {"bridge", "river", "cloud", "bun"};

const Cue kCues[] = {
    {"SE_JUMP2"},      {"SE_TYAKUCHI"}, {"SE_KOKEKOKKO"}, {"SE_ACHI"},     {"SE_GAAN"},
    {"SE_KIRA_SHORT"}, {"SE_PYUI"},     {"SE_KAWAII"},    {"SE_TAMADERU"}, {"SE_KATSURA"},
    {"SE_PA"},         {"SE_PAKU"},     {"SE_POWAWAN"},   {"SE_MANUKE"},   {"SE_KOTON"},
    {"SE_OPEN_CASE"},  {"SE_KIRAAN"},   {"SE_RIA_HO"},    {"SE_WIND"},
};

}  // namespace

STAGE_TANABATA::STAGE_TANABATA(Main& main) : ComicStage(main, "TANABATA", kCues) {
    initItemArr(ITEM_NO_HANATABA);
}

// Registers the handlers, then hides the hearts and bouquets in each clip that can show them, as
// nothing has been given yet.
void STAGE_TANABATA::_start() {
    onTap(heartKawaMC, [this] { onKawaHeart(); });
    onTap(momoMC, [this] { onKawaMomo(); });
    onTap(heartHashiHitAreaMC, [this] { onHashiHeart(); });
    onTap(heartKumoHitAreaMC, [this] { onKumoHeart(); });
    onTap(hiHeadHitAreaMC, [this] { onHiHead(); });
    onTap(orihimeHitAreaMC, [this] { onOrihime(); });
    onTap(moonHitAreaMC, [this] { onMoon(); });
    for (const int heart : {ITEM_NO_HEART, ITEM_NO_HEART_2, ITEM_NO_HEART_3, ITEM_NO_HEART_4}) {
        // The heart is noted in dropped_ and counted only in waitForBoy. standBy comes first, then
        // shutBun shortens the wait if the bun is open.
        onDrop(heart, hiHitAreaMC, [this, heart] {
            dropped_ = static_cast<Item>(heart);
            standBy(STEP_SET_HEART);
            shutBun();
        });
    }
    onDrop(ITEM_NO_HANATABA, hiHitAreaMC, [this] {
        standBy(STEP_SET_HANATABA);
        shutBun();
    });

    changeAnimStat(STEP_START);
    for (MovieClip* clip : {&hiHaveHeartDefMC, &hiHaveHeartMC, &heartBadKazeMC, &hiBadNextDayMC,
                            &hiBadMomoGaanHeartMC, &hiBadBikkuriHeartMC.clip("def"),
                            &hiBadBikkuriHeartMC.clip("teku"), &hiBadMomoBikkuriHeartMC.clip("bikkuri")}) {
        for (const char* name : kHeartNames) clip->clip(name).setVisible(false);
    }
    hiBadMomoGaanHeartMC.clip("hanataba").setVisible(false);
    hiBadNextDayMC.clip("hanataba").setVisible(false);
    // She longs for the bouquet only once he holds one.
    orihimeTekutekuMC.clip("_wish").setVisible(false);

    if (!skipsIntro()) return;
    changeAnimStat(STEP_TAIKI);
    hide(hiTekutekuMC);
    reveal(hiFirstMC);
    // The peach must be playing from here on, because it is its timeline that sends off the
    // river's heart. walkIn starts it at the same point.
    playAll(momoMC);
    orihimeTekutekuMC.gotoAndStop(orihimeTekutekuMC.totalFrames());
    stopAll(orihimeTekutekuMC);
}

void STAGE_TANABATA::startPlayMC() {
    playAll(hiTekutekuMC, orihimeTekutekuMC, dispTodayMC);
}

// Offers the bouquet once all four hearts are in the bar. It needs hiFirstMC, the boy with empty
// hands: after he has been given a single heart, the bouquet comes about in his hands instead, in
// waitForBoy.
void STAGE_TANABATA::callBackItemGet(int /*no*/) {
    if (bouquetMade_ || !hiFirstMC.visible()) return;
    for (const int heart : {ITEM_NO_HEART, ITEM_NO_HEART_2, ITEM_NO_HEART_3, ITEM_NO_HEART_4}) {
        if (!getHaveItem(heart)) return;
    }
    bouquetMade_ = true;
    // The bouquet comes first, followed by the four hearts that go into it.
    GOSEI_ARR = {ITEM_NO_HANATABA, ITEM_NO_HEART, ITEM_NO_HEART_2, ITEM_NO_HEART_3, ITEM_NO_HEART_4};
}

void STAGE_TANABATA::playStep() {
    switch (animStat) {
        case STEP_START: return walkIn();
        case STEP_TAIKI: return idle();
        case STEP_GET_HASHI: return heartComesOffBridge();
        case STEP_STANDBY: return waitForBoy();
        case STEP_SET_HEART: return heartGoesToBoy();
        case STEP_SET_HANATABA: return bouquetGoesToBoy();
        case STEP_CLEAR: return clear();
        case STEP_BAD_TEBURA: return emptyHanded();
        case STEP_BAD_KAZE: return windTakesHearts();
        case STEP_BAD_MOMOTAROU: return peachHatches();
        case STEP_BAD_NEXT_DAY: return nextMorning();
    }
}

// The intro and the idle steps.

void STAGE_TANABATA::walkIn() {
    if (!atLastFrame(hiTekutekuMC)) return;
    changeAnimStat(STEP_TAIKI);
    hide(hiTekutekuMC);
    reveal(hiFirstMC);
    playAll(momoMC);
    stopAll(orihimeTekutekuMC);
}

void STAGE_TANABATA::idle() {
    startRiverHeart();
}

// Starts the river's heart once, when the peach passes its label. The bridge's step calls this
// too, so that the label is not missed while the bridge is playing.
void STAGE_TANABATA::startRiverHeart() {
    if (heartStartFlg || !passes(momoMC, "heart_start")) return;
    heartStartFlg = true;
    heartKawaMC.gotoAndPlay(1);
    playAll(heartKawaMC);
}

void STAGE_TANABATA::heartComesOffBridge() {
    listenTo(bridgeMC);
    startRiverHeart();
    if (!atLastFrame(bridgeMC)) return;
    changeAnimStat(STEP_TAIKI);
    hide(bridgeHeart, fadingBridgeHeart);
    getItem(ITEM_NO_HEART);
}

// Answers from getHeartCount, so it changes the moment that the count does. Once he holds the
// bouquet, neither of these two clips is his pose.
MovieClip& STAGE_TANABATA::boyAtRest() {
    return getHeartCount == 0 ? hiFirstMC : hiHaveHeartDefMC;
}

// Both poses are asked, so the answer holds whichever of them he is in.
bool STAGE_TANABATA::boyIsStill() const {
    return hiFirstMC.currentFrame() == 1 && hiHaveHeartDefMC.currentFrame() == 1;
}

// Only notes what is to come; waitForBoy does it on a later step.
void STAGE_TANABATA::standBy(Step next) {
    nextStep = next;
    changeAnimStat(STEP_STANDBY);
}

// Given a heart or the bouquet while his bun is open, he lets its heart sink back and shuts it at once, so
// that what was given is in his hands within a second rather than unseen until the heart's time is up.
void STAGE_TANABATA::shutBun() {
    MovieClip& boy = boyAtRest();
    const int frame = boy.currentFrame();
    if (frame == 1 || frame >= kBunHeartSinks) return;
    // On frame 5 the heart is not out yet, so he goes straight to 110 and shuts the bun. On frame
    // 50 it is out and has to sink first, from 102. From 102 on he is left alone, as it is sinking
    // already.
    boy.gotoAndPlay(frame < kBunHeartFrom ? kBunShuts : kBunHeartSinks);
}

// Carries out what standBy noted. Nothing is changed before the boy is still, or his pose would be
// swapped with the bun half open.
void STAGE_TANABATA::waitForBoy() {
    if (!boyIsStill()) return;
    switch (nextStep) {
        case STEP_SET_HEART:
            given_.push_back(dropped_);
            // The heart that completes the set is not shown in his hands: it skips the step of the
            // single heart and turns those he holds into the bouquet.
            if (getHeartCount == kBouquetCount - 1) {
                changeAnimStat(STEP_SET_HANATABA);
                soundContorol("SE_PAKU");
                getHeartCount = kBouquetCount;
                change(hiHaveHeartDefMC, hiHaveHanabataMC);
                return;
            }
            changeAnimStat(STEP_SET_HEART);
            soundContorol("SE_PA");
            // Must stand before the count goes up. With the first heart, boyAtRest() still means
            // hiFirstMC here; one line later it would mean hiHaveHeartDefMC, and the empty-handed
            // boy would stay in view.
            hide(boyAtRest());
            ++getHeartCount;
            replay(hiHaveHeartMC);
            changeGetHeartDisp(getHeartCount);
            return;
        case STEP_SET_HANATABA:
            changeAnimStat(STEP_SET_HANATABA);
            soundContorol("SE_PAKU");
            // The finished bouquet counts as a full set at once. given_ need not be filled, since
            // holdHearts shows no single hearts at this count.
            getHeartCount = kBouquetCount;
            change(hiFirstMC, hiHaveHanabataMC);
            return;
        // A tap on Orihime notes STEP_BAD_TEBURA, but that is no verdict yet: the ending is chosen
        // in weaverComes.
        default: return weaverComes();
    }
}

void STAGE_TANABATA::heartGoesToBoy() {
    if (!atLastFrame(hiHaveHeartMC)) return;
    changeAnimStat(STEP_TAIKI);
    hide(hiHaveHeartMC);
    reveal(hiHaveHeartDefMC);
    stopAll(hiHaveHeartDefMC);
}

void STAGE_TANABATA::bouquetGoesToBoy() {
    if (!atLastFrame(hiHaveHanabataMC)) return;
    changeAnimStat(STEP_TAIKI);
    show(orihimeTekutekuMC.clip("_wish"));
}

// Dresses the clips in which he may be seen next. The wind, the morning after and the grief over
// the peach are dressed when their endings need them.
void STAGE_TANABATA::changeGetHeartDisp(int count) {
    if (count >= kBouquetCount) return;
    for (MovieClip* clip : {&hiHaveHeartDefMC, &hiHaveHeartMC, &hiBadBikkuriHeartMC.clip("def"),
                            &hiBadBikkuriHeartMC.clip("teku"), &hiBadMomoBikkuriHeartMC.clip("bikkuri")}) {
        holdHearts(*clip);
    }
}

// Shows the hearts in the order in which they were given. With the cloud's and then the bridge's
// in given_, heart1 shows "cloud", heart2 shows "bridge" and heart3 is hidden.
void STAGE_TANABATA::holdHearts(MovieClip& holder) {
    const int held = getHeartCount < kBouquetCount ? static_cast<int>(given_.size()) : 0;
    for (int i = 0; i < kHeldSlots; ++i) {
        MovieClip& slot = holder.clip(kHeartNames[i]);
        slot.setVisible(i < held);
        for (int kind = ITEM_NO_HEART; kind <= ITEM_NO_HEART_4; ++kind) {
            // The test of i has to come first, as given_ has no entry for an empty slot.
            slot.clip(kHeartKinds[kind - ITEM_NO_HEART]).setVisible(i < held && given_[i] == kind);
        }
    }
}

// Serves the clips that can show either gift: single hearts below the full count, the bouquet at
// it, and never both.
void STAGE_TANABATA::dressWithGifts(MovieClip& boy) {
    holdHearts(boy);
    boy.clip("hanataba").setVisible(getHeartCount == kBouquetCount);
}

// Taps.

void STAGE_TANABATA::onKawaHeart() {
    // Too far off to be caught yet, so the tap is dropped and the heart floats on.
    if (heartKawaMC.currentFrame() < kCatchableFrom) return;
    Tutility::toEnabled(heartKawaMC, false);
    pickUp(ITEM_NO_HEART_2, heartKawaMC);
}

void STAGE_TANABATA::onKawaMomo() {
    if (momoMC.currentFrame() < kCatchableFrom) return;
    beginEnding(STEP_BAD_MOMOTAROU);
    // Both are placed before the peach is sent back to its first frame, so that they take over the
    // spot and the size that it had when it was tapped.
    putAtPeach(momoUmareruMC);
    putAtPeach(baby);
    momoMC.gotoAndStop(1);
    hide(momoMC);
    show(momoUmareruMC);
}

// Lays a clip over the peach though the two have different parents: the place goes through global
// coordinates into those of the clip's own parent.
void STAGE_TANABATA::putAtPeach(MovieClip& clip) {
    const Point here = momoIn.localToGlobal({0, 0});
    const Point across = momoIn.localToGlobal({100, 0});
    // Measures how long 100 units of the peach are on the stage. If they span 50, the scale is
    // 0.5. Taking the length of the whole vector keeps this right when the peach is tilted.
    const double scale = std::hypot(across.x - here.x, across.y - here.y) / 100;
    clip.setPosition(clip.parent()->globalToLocal(here));
    clip.setScale(scale);
}

// The heart reaches the bar only when the bridge has played to its end, in heartComesOffBridge.
// The area goes at once, so it cannot be tapped a second time.
void STAGE_TANABATA::onHashiHeart() {
    changeAnimStat(STEP_GET_HASHI);
    playAll(bridgeMC);
    hide(heartHashiHitAreaMC);
}

void STAGE_TANABATA::onKumoHeart() {
    pickUp(ITEM_NO_HEART_3, heartKumoMC, heartKumoHitAreaMC);
}

// The first tap opens the bun, and a second one takes the heart while it is out. With the bouquet
// in his hands he no longer responds.
void STAGE_TANABATA::onHiHead() {
    if (getHeartCount >= kBouquetCount) return;
    MovieClip& boy = boyAtRest();
    if (boy.currentFrame() == 1) {
        soundContorol("SE_KATSURA");
        playAll(boy);
        return;
    }
    if (boy.currentFrame() < kBunHeartFrom || boy.currentFrame() > kBunHeartTo) return;
    // The bun is empty now, and no longer glints; the heart's glow goes with it.
    hide(hiFirstMC.clip("heart"), hiHaveHeartDefMC.clip("heart"), hiHeadHitAreaMC);
    // Hidden in both poses, or the bun would seem full again once he is given his first heart and
    // changes from one clip to the other.
    hide(hiFirstMC.clip("_glint"), hiHaveHeartDefMC.clip("_glint"));
    hide(hiFirstMC.clip("_halo"), hiHaveHeartDefMC.clip("_halo"));
    hide(hiFirstMC.clip("_beckon"), hiHaveHeartDefMC.clip("_beckon"));
    getItem(ITEM_NO_HEART_4);
}

// A tap while his bun is open is ignored rather than kept for later.
void STAGE_TANABATA::onOrihime() {
    if (boyIsStill()) standBy(STEP_BAD_TEBURA);
}

// Does not wait for the boy to be still, as his old pose is hidden only when the turning sky has
// come to its end.
void STAGE_TANABATA::onMoon() {
    beginEnding(STEP_BAD_NEXT_DAY);
    soundContorol("SE_KIRAAN");
    playAll(moonMC);
    dressWithGifts(hiBadNextDayMC);
}

// Orihime comes over the bridge, and what she finds.

void STAGE_TANABATA::weaverComes() {
    soundContorol("SE_PYUI");
    hide(orihimeTekutekuMC);
    // No gift brings the empty-handed ending, some hearts the wind, and the full count the good
    // one. In each case the clip swapped out is the pose that belongs to that count.
    if (getHeartCount == 0) {
        beginEnding(STEP_BAD_TEBURA);
        change(hiFirstMC, hiBadBikkuriMC);
        show(orihimeHashiMC);
    } else if (getHeartCount < kBouquetCount) {
        beginEnding(STEP_BAD_KAZE);
        change(hiHaveHeartDefMC, hiBadBikkuriHeartMC);
        show(orihimeHashiMC);
        holdHearts(heartBadKazeMC);
    } else {
        beginEnding(STEP_CLEAR);
        change(hiHaveHanabataMC, hiClearMC);
        show(orihimeClearMC);
    }
}

// Called by every ending while it runs, so that the peach and the heart float on to their last
// frame and vanish there, not all at once when an ending begins.
void STAGE_TANABATA::leaveRiver() {
    for (MovieClip* floating : {&momoMC, &heartKawaMC}) {
        if (floating->visible() && floating->onLastFrame()) hide(*floating);
    }
}

void STAGE_TANABATA::clear() {
    listenTo(hiClearMC, orihimeClearMC);
    leaveRiver();
    if (passes(hiClearMC, "loop")) end(EndTag::CLEAR, kBouquet);
}

// The startled boy comes first; as he finishes, he and Orihime change to the clips of the letdown,
// and from then on only sulk has work to do.
void STAGE_TANABATA::emptyHanded() {
    listenTo(hiBadTeburaMC);
    leaveRiver();
    if (finished(hiBadBikkuriMC)) {
        moveOn(hiBadBikkuriMC, hiBadTeburaMC);
        hide(orihimeHashiMC);
        show(orihimeBadTeburaMC);
    } else {
        sulk(hiBadTeburaMC, kEmptyHanded);
    }
}

// Shared by the two endings in which Orihime is let down. It does nothing until the boy's clip is
// shown, so it may be called from the start.
void STAGE_TANABATA::sulk(MovieClip& boy, Sticker sticker) {
    if (!boy.visible()) return;
    if (!sulkSounded_ && passes(boy, "loop")) {
        // Keeps the sound to a single time, even if the label is seen again.
        sulkSounded_ = true;
        soundContorol("SE_MANUKE");
    }
    endAfterHold(boy, EndTag::BAD4, sticker, kSulkSightings);
}

// Runs as emptyHanded does, but the hearts blown away are a clip of their own, dressed in
// weaverComes with those he was given.
void STAGE_TANABATA::windTakesHearts() {
    listenTo(hiBadKazeMC);
    leaveRiver();
    if (finished(hiBadBikkuriHeartMC)) {
        soundContorol("SE_PYUI");
        moveOn(hiBadBikkuriHeartMC, hiBadKazeMC);
        hide(orihimeHashiMC);
        show(orihimeBadKazeMC, heartBadKazeMC);
    } else {
        sulk(hiBadKazeMC, kBlownAway);
    }
}

// Goes from the hatching peach to the boy's fright and then to his grief. The fright is chosen by
// what he holds, as he may be in any of three poses when the peach is tapped.
void STAGE_TANABATA::peachHatches() {
    listenTo(momotarouMC, momoUmareruMC, hiBadMomoGaanHeartMC);
    leaveRiver();
    if (finished(momoUmareruMC)) {
        hide(momoUmareruMC, orihimeTekutekuMC);
        show(momotarouMC);
    } else if (passes(momotarouMC, "bikkuri")) {
        soundContorol("SE_ACHI");
        if (getHeartCount == 0) {
            change(hiFirstMC, hiBadMomoBikkuriMC);
        } else if (getHeartCount < kBouquetCount) {
            change(hiHaveHeartDefMC, hiBadMomoBikkuriHeartMC);
        } else {
            change(hiHaveHanabataMC, hiBadMomoBikkuriHanaMC);
        }
    } else if (atLastFrame(momotarouMC) &&
               (hiBadMomoBikkuriMC.visible() || hiBadMomoBikkuriHeartMC.visible() ||
                hiBadMomoBikkuriHanaMC.visible())) {
        // One of the fright clips has to be visible to get here, and all are hidden now. So this
        // happens once, and the last branch gets its turn although the child's clip stays on its
        // last frame.
        soundContorol("SE_GAAN");
        hide(hiBadMomoBikkuriMC, hiBadMomoBikkuriHeartMC, hiBadMomoBikkuriHanaMC);
        if (getHeartCount == 0) {
            show(hiBadMomoGaanMC);
        } else {
            // One clip serves for both the hearts and the bouquet, so it is dressed just before it
            // is shown.
            dressWithGifts(hiBadMomoGaanHeartMC);
            show(hiBadMomoGaanHeartMC);
        }
    } else if (finished(hiBadMomoGaanMC) || finished(hiBadMomoGaanHeartMC)) {
        end(EndTag::BAD4, kPeachBaby);
    }
}

// Follows the moon, the sky and the boy in turn, each started by a label or the last frame of the
// one before.
void STAGE_TANABATA::nextMorning() {
    listenTo(haikeiCircleMC, bridgeKieruMC, hiBadNextDayMC);
    leaveRiver();
    if (passes(moonMC, "kaiten")) {
        playAll(haikeiCircleMC);
    } else if (passes(haikeiCircleMC, "SE_KOKEKOKKO")) {
        playAll(dispDayMC);
    } else if ((hiFirstMC.visible() || hiHaveHeartDefMC.visible() || hiHaveHanabataMC.visible()) &&
               atLastFrame(haikeiCircleMC)) {
        // Hiding all his poses also closes this branch. The sky stays on its last frame, and
        // without the test for a visible pose the bridge and the end would never be reached.
        soundContorol("SE_ACHI");
        hide(hiFirstMC, hiHaveHeartDefMC, hiHaveHanabataMC, orihimeTekutekuMC);
        show(hiBadNextDayMC, orihimeBadNextDayMC);
    } else if (passes(hiBadNextDayMC, "bridge_kieru")) {
        // The bridge is replaced by a clip of it vanishing while the boy's own clip plays on; the
        // ending waits for the boy alone.
        hide(bridgeMC);
        show(bridgeKieruMC);
    } else if (atLastFrame(hiBadNextDayMC)) {
        end(EndTag::BAD, kNextMorning);
    }
}

}  // namespace pellimo

/*
 * Lets taps and drops set three flags, then turns a press of the start button into one of four
 * endings, chosen from those flags at that moment. Each ending's step begins with `follow`, which
 * sounds the cues, prints the photo and counts the steps on the camera clip's last frame, so the
 * tests after it see this step's count. The candles go out through one shared helper, and the
 * count ends the play in all four.
 */
#include "stage/STAGE_BIRTHDAY.h"

namespace pellimo {
namespace {

/// The start button stands below the dishes.
constexpr double kStartButtonDrop = 55;

/// Steps for which the photo has been held.
constexpr int kFanfareHold = 3;
constexpr int kEndHold = 6;

// Frames of the window and of the chairs.
constexpr int kWindowOpen = 1;
constexpr int kWindowShut = 2;
constexpr int kWindowLit = 3;
constexpr int kChairLit = 2;

/// What the mother's camera sees: the family behind the table, from above their hats to the cake's plate.
constexpr Rect kCameraView{0, 250, 640, 520};

// An entry with a label alone plays the sound of that name. Some are cued by hand below and not by
// a clip, such as SE_DENKI when the lights come on.
const Cue kCues[] = {
    {"SE_GAAN"},         {"SE_WINDOW_OPEN"}, {"SE_WINDOW_CLOSE"}, {"SE_CAMERA"},
    {"SE_CRACKER_GOOD"}, {"SE_CRACKER_BAD"}, {"SE_FUU"},          {"SE_WIND"},
    {"SE_FIRE_KIERU"},   {"SE_HIMO"},        {"SE_DENKI"},
};

}  // namespace

STAGE_BIRTHDAY::STAGE_BIRTHDAY(Main& main) : ComicStage(main, "BIRTHDAY", kCues) {}

void STAGE_BIRTHDAY::_start() {
    onTap(crackerMC, [this] { onCracker(); });
    onTap(karaageHitAreaMC, [this] { onKaraage(); });
    onTap(clip("_windowHitAreaMC"), [this] { onWindow(); });
    onTap(clip("_usagiHitAreaMC"), [this] { onUsagi(); });
    onDrop(ITEM_NO_KARAAGE, maFirstMC, [this] { feedSister(); });
    onDrop(ITEM_NO_CRACKER, fatherFirstMC, [this] { givePopperToFather(); });
    posChangeStartBtn(kStartButtonDrop);
    skipsIntro();
}

bool STAGE_BIRTHDAY::startPressed() {
    beginEnding(chooseEnding());
    // `beginEnding` has just set the step. The father then rests on frame 1 until `popperFails`
    // swaps him out.
    if (animStat == STEP_FATHER_BAD) fatherFirstMC.gotoAndStop(1);
    change(hiFirstMC, hiFuuMC);
    return true;
}

void STAGE_BIRTHDAY::playStep() {
    switch (animStat) {
        case STEP_MA_BAD: return sisterBlowsFirst();
        case STEP_KAZE_BAD: return windBlowsFirst();
        case STEP_FATHER_BAD: return popperFails();
        case STEP_CLEAR: return boyBlowsCandlesOut();
    }
}

void STAGE_BIRTHDAY::onKaraage() {
    pickUp(ITEM_NO_KARAAGE, karaageHitAreaMC);
}

void STAGE_BIRTHDAY::onCracker() {
    // Three of the boy's later clips hold a popper of their own. It goes from them at the pick-up,
    // whether or not his father is given it afterwards.
    hide(hiFuuMC.clip("_cracker"), hiBadMC.clip("_cracker"), hiClearMC.clip("_in._crackerMC"));
    pickUp(ITEM_NO_CRACKER, crackerMC);
}

/// The sounds go by the state that the window leaves.
void STAGE_BIRTHDAY::onWindow() {
    soundContorol(kStopCue);
    soundContorol(windowOkFlg ? "SE_WINDOW_CLOSE" : "SE_WINDOW_OPEN");
    windowOkFlg = !windowOkFlg;
    // The flag is already flipped here, so the frame shows the new state: the first tap makes it
    // true and gives frame 2, the second makes it false and gives frame 1.
    windowMC.gotoAndStop(windowOkFlg ? kWindowShut : kWindowOpen);
}

void STAGE_BIRTHDAY::feedSister() {
    maOkFlg = true;
    change(maFirstMC, maMoguMC);
}

void STAGE_BIRTHDAY::givePopperToFather() {
    fatherOkFlg = true;
    change(fatherFirstMC, fatherGetItemMC);
}

// The order decides when several things were neglected: with the sister fed and the popper given
// but the window open, the wind wins.
STAGE_BIRTHDAY::Step STAGE_BIRTHDAY::chooseEnding() const {
    if (!maOkFlg) return STEP_MA_BAD;
    if (!windowOkFlg) return STEP_KAZE_BAD;
    return fatherOkFlg ? STEP_CLEAR : STEP_FATHER_BAD;
}

void STAGE_BIRTHDAY::sisterBlowsFirst() {
    follow(maFuuMC);
    if (maFirstMC.visible() && passes(hiFuuMC, "ANIM_START")) change(maFirstMC, maFuuMC);
    if (passes(maFuuMC, "FIRE_KIERU")) putCandlesOut();
    if (atLastFrame(maFuuMC)) {
        // `moveOn` also sends the clip back to frame 1, so the next step does not find it finished
        // and dismay the boy again.
        moveOn(maFuuMC, maNiyariMC);
        dismayBoy();
    }
    endBadlyAfterPhoto(kSisterFirst);
}

void STAGE_BIRTHDAY::windBlowsFirst() {
    follow(windowWindMC);
    if (passes(hiFuuMC, "ANIM_START")) show(windowWindMC);
    if (passes(windowWindMC, "FIRE_KIERU")) putCandlesOut();
    // The wind's clip is not put away, so the test on `hiFuuMC`, which `dismayBoy` hides, keeps
    // this to one call.
    if (hiFuuMC.visible() && atLastFrame(windowWindMC)) dismayBoy();
    endBadlyAfterPhoto(kWindFirst);
}

void STAGE_BIRTHDAY::popperFails() {
    follow(fatherBadMC);
    if (fatherFirstMC.visible() && passes(hiFuuMC, "ANIM_START")) {
        change(fatherFirstMC, fatherBadHimoMC);
        soundContorol("SE_HIMO");
    } else if (finished(fatherBadHimoMC)) {
        change(fatherBadHimoMC, fatherBadMC);
    }
    if (passes(fatherBadMC, "FIRE_KIERU")) putCandlesOut();
    if (hiFuuMC.visible() && atLastFrame(fatherBadMC)) dismayBoy();
    endBadlyAfterPhoto(kDudPopper);
}

/// Once he has blown, the background keeps the time.
void STAGE_BIRTHDAY::boyBlowsCandlesOut() {
    follow(fatherClearCrackerMC);
    // Frame 1 means that the background has not started. Once it runs, the labels below get their
    // turn, although `hiFuuMC` is still on show.
    if (haikeiMC.currentFrame() == 1 && atLastFrame(hiFuuMC)) {
        soundContorol("SE_FUU");
        playAll(haikeiMC);
    } else if (passes(haikeiMC, "FIRE_KIERU")) {
        putCandlesOut();
    } else if (passes(haikeiMC, "LIGHT_UP")) {
        soundContorol("SE_DENKI");
        isuMC.gotoAndStop(kChairLit);
        isuTemaeMC.gotoAndStop(kChairLit);
        windowMC.gotoAndStop(kWindowLit);
    } else if (passes(haikeiMC, "OMEDETOU")) {
        hide(hiFuuMC, maMoguMC, fatherGetItemMC, matherFirstMC);
        show(hiClearMC, maClearMC, fatherClearMC, fatherClearCrackerMC, matherCameraMC);
    }
    // The count rises by one in each step that the camera clip rests on its last frame: the
    // fanfare comes at 3, the end at 6.
    if (cameraCount == kFanfareHold) soundContorol(kClearCue);
    if (cameraCount == kEndHold) end(EndTag::CLEAR, kHappyBirthday);
}

void STAGE_BIRTHDAY::follow(const MovieClip& ending) {
    hide(fatherWishMC);
    listenTo(ending, matherCameraMC);
    if (passes(matherCameraMC, "SE_CAMERA")) printPhoto();
    if (atLastFrame(matherCameraMC)) ++cameraCount;
}

/// The print that comes out of the camera shows the family as they are at the click, and not the mother,
/// who is behind the camera.
void STAGE_BIRTHDAY::printPhoto() {
    // Not `hide`, which would also stop her clip, and with it the count that ends the play.
    matherCameraMC.setVisible(false);
    auto photo = capture(kCameraView);
    matherCameraMC.setVisible(true);
    photo_.show(std::move(photo));
}

void STAGE_BIRTHDAY::putCandlesOut() {
    hide(fireMC);
    playAll(lightMC);
    soundContorol("SE_FIRE_KIERU");
}

void STAGE_BIRTHDAY::dismayBoy() {
    moveOn(hiFuuMC, hiBadMC);
    soundContorol("SE_GAAN");
    // This sets the camera clip going; a bad ending waits for its last frame.
    change(matherFirstMC, matherCameraMC);
}

void STAGE_BIRTHDAY::endBadlyAfterPhoto(Sticker sticker) {
    if (cameraCount >= kEndHold) end(EndTag::BAD, sticker);
}

}  // namespace pellimo

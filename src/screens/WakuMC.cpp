/*
 * Dresses one placed clip as a stage's frame. `changeStage` fills in the pictures, marks and stamp
 * from the tables and the saved progress, and `_start` and `_stop` switch between the selected and
 * unselected looks. An unlock begins with `kaihoAnimStart` and then needs `_loop` on every frame
 * until its flag falls.
 */
#include "screens/WakuMC.h"

#include <algorithm>
#include <array>

#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/Tables.h"
#include "frame/Tutility.h"
#include "platform/display/TextField.h"
#include "pop/StickerMarks.h"
#include "save/Pro.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

constexpr double kPressRadius = 159;
constexpr double kRightTilt = 46;
constexpr std::array<Point, 4> kStampPlaces{{{-47, -89}, {50, -88}, {-50, 16}, {46, 16}}};
/// Which way the new mark points, for each place on the page.
constexpr std::array<std::string_view, 5> kNewMarkArrows{"shita", "hidari", "migi", "migi", "hidari"};

/// The frame's size on the unlock clip's first frames: it shrinks slowly, pops and settles.
constexpr std::array KAIHO_ANIM_SCALE_ARR{1.0,   0.996, 0.991, 0.987, 0.983, 0.978, 0.974, 0.97, 0.966,
                                          0.961, 0.957, 1.005, 1.052, 1.1,   1.075, 1.05,  1.025};

// Frames count from 1, so frame 14 reads index 13 and gives the peak of 1.1. The table has 17
// entries; from frame 18 on the scale is 1.
double unlockScale(int frame) {
    return frame <= std::ssize(KAIHO_ANIM_SCALE_ARR) ? KAIHO_ANIM_SCALE_ARR[frame - 1] : 1;
}

}  // namespace

WakuMC::WakuMC(Main& main, MovieClip& placed, int wakuPos) : main_(main), art_(placed) {
    art_.clip("_hanteiMC").setPointerChildren(false);
    setKaihoAnims(wakuPos);
    _stop();
}

void WakuMC::setKaihoAnims(int wakuPos) {
    Tutility::toEnabled(dialogMC, false);
    kaihoAnimMC.setVisible(false);
    // Exactly one arrow stays visible: place 1 shows "shita", places 3 and 4 show "migi". A place
    // outside 1 to 5 makes `at` throw.
    for (const std::string_view arrow : {"hidari", "shita", "migi"})
        newMarkMC.clip("_in").clip(arrow).setVisible(arrow == kNewMarkArrows.at(wakuPos - 1));
}

StageStat WakuMC::stageStat() const {
    return main_.pro->checkStageStat(stageNo);
}

// The radius follows the frame's current scale, so a frame shown at half size is pressed within 79
// units (159 * 0.5, cut to a whole number).
bool WakuMC::reaches(Point onPage) const {
    return distance(onPage, art_.position()) <= int(kPressRadius * art_.scaleX());
}

void WakuMC::changeStage(int newStageNo) {
    stageNo = newStageNo;
    auto& pictures = *main_.bitmapDataMaster;
    titleMC.textField("titleText").setText(main_._tables->getStageName(stageNo));
    placeStickerMarks();
    stageNoBmp.show(stageNo <= main_._tables->maximumStageNum() ? pictures.getStageNoBmp(stageNo) : nullptr);
    stagePhotoBmp.show(getIsTouch() ? pictures.getStageBmp(stageNo) : pictures.getStageGreyBmp(stageNo));
    lockMC_.setVisible(!getIsTouch());
    placeStamp();
}

// Centres the row on its parent's origin, however many marks are shown: with the first at 10 and
// the last at 70 the row moves to -40, which puts them at -30 and 30.
void WakuMC::placeStickerMarks() {
    const Container& last = showStickerMarks(main_, stickerCheckMC, stageNo);
    stickerCheckMC.setX(-(stickerCheckMC.clip("sticker1").x() + last.x()) / 2);
}

void WakuMC::placeStamp() {
    clearStampMC.setRotation(main_._tables->getClearKatamuki(stageNo) == "right" ? kRightTilt : 0);
    const int place = main_._tables->getClearPos(stageNo);
    // A place outside 1 to 4 leaves the stamp where it was.
    if (place >= 1 && place <= std::ssize(kStampPlaces)) clearStampMC.setPosition(kStampPlaces[place - 1]);
}

void WakuMC::_start() {
    art_.gotoAndPlay("ANIM_START");
    showSelected(true);
}

void WakuMC::_stop() {
    Tutility::_stopAllClips(art_);
    art_.gotoAndStop("ANIM_STOP");
    showSelected(false);
    // Has to follow `_stopAllClips`, which halts the new mark along with the rest.
    if (stageStat() == StageStat::STEP_NEW) newMarkPlay();
}

void WakuMC::showSelected(bool selected) {
    haikeiMC.gotoAndStop(selected ? 2 : 1);
    titleMC.setVisible(selected);
    stickerCheckMC.setVisible(!selected);
}

// Needs the stage set by `changeStage`, as both the colour and the grey picture are fetched by its
// number. The frame's own photo turns to colour at once, without asking the stage's state.
void WakuMC::kaihoAnimStart() {
    kaihoAnimFlg = true;
    lockMC_.setVisible(false);
    kaihoAnimMC.setVisible(true);
    Tutility::_playAllClips(kaihoAnimMC);
    Tutility::_playAllClips(newMarkMC);

    const BitmapDataPtr photo = main_.bitmapDataMaster->getStageBmp(stageNo);
    stagePhotoBmp.show(photo);
    stageKaihoSamuneBmp.show(photo);
    stageKaihoSamuneGreyBmp.show(main_.bitmapDataMaster->getStageGreyBmp(stageNo));
}

void WakuMC::_loop() {
    if (!kaihoAnimFlg) return;
    if (kaihoAnimMC.currentFrame() == 1) {
        // The start of a later frame's unlock has stopped this one.
        kaihoAnimMC.gotoAndPlay(2);
        noSe = true;
    }
    if (!noSe && kaihoAnimMC.currentLabel() == "SE_KAIHOU") main_.soundMaster->playSE("SE_KAIHOU");
    scaleChange(unlockScale(kaihoAnimMC.currentFrame()));
    // Checked after the scaling, so the last frame still gets its size before the animation counts
    // as over.
    if (kaihoAnimMC.onLastFrame()) kaihoAnimFlg = false;
}

void WakuMC::clearMarkEndStop() {
    clearStampMC.setVisible(true);
    clearStampMC.gotoAndStop(clearStampMC.totalFrames());
}

// During an unlock the question itself performs the frame's `_loop`, and the answer concerns the
// unlock; otherwise it concerns the stamp. A caller should not also call `_loop` in the same
// frame.
bool WakuMC::checkClearMartAnimEnd() {
    if (!kaihoAnimFlg) return clearStampMC.onLastFrame();
    _loop();
    return checkKaihoMartAnimEnd();
}

void WakuMC::newMarkPlay() {
    newMarkMC.setVisible(true);
    newMarkMC.gotoAndPlay("loop");
}

}  // namespace pellimo

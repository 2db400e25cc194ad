#pragma once

#include "frame/PictureHolder.h"
#include "platform/display/MovieClip.h"
#include "save/ProgressStates.h"

namespace pellimo {

class Main;

/// One stage's frame on a page of the stage select: its photo and number, its sticker marks or, while it is
/// selected, its title, and the clear stamp, new mark and unlock animation. It works a clip that the page's
/// art has placed, and does nothing unless the page tells it to.
class WakuMC {
public:
    /// `wakuPos` is the place on the page, from 1.
    WakuMC(Main& main, MovieClip& placed, int wakuPos);

    void changeStage(int stageNo);
    int getStageNo() const { return stageNo; }
    StageStat stageStat() const;
    /// Whether the stage can be played.
    bool getIsTouch() const { return stageStat() > StageStat::STEP_KAIHO_TAIKI; }
    /// Whether a finger at this point of the page is near enough to press the frame.
    bool reaches(Point onPage) const;
    /// Puts the frame above the others of its page.
    void raise() { art_.parent()->raise(art_); }

    /// The selected look, and the unselected one.
    void _start();
    void _stop();
    /// A multiple of the size that the art gave the frame.
    void scaleChange(double factor = 1) { art_.setScale(stdScale_ * factor); }

    void kaihoAnimStart();
    /// One step of the unlock animation, if it runs.
    void _loop();
    bool checkKaihoMartAnimEnd() const { return !kaihoAnimFlg; }

    /// Both show the stamp at once, as it lies when it has come down.
    void clearMarkPlay() { clearMarkEndStop(); }
    void clearMarkEndStop();
    bool checkClearMartAnimEnd();

    void newMarkPlay();
    void newMarkStop() { newMarkMC.gotoAndStop(1); }

private:
    void setKaihoAnims(int wakuPos);
    void placeStickerMarks();
    void placeStamp();
    void showSelected(bool selected);

    Main& main_;
    MovieClip& art_;
    MovieClip& dialogMC = art_.clip("_dialogMC");
    MovieClip& titleMC = art_.clip("_titleMC");
    MovieClip& stickerCheckMC = art_.clip("_stickerCheckMC");
    MovieClip& haikeiMC = dialogMC.clip("haikeiMC");
    MovieClip& clearStampMC = dialogMC.clip("clearStampMC");
    MovieClip& newMarkMC = dialogMC.clip("newMarkMC");
    MovieClip& kaihoAnimMC = dialogMC.clip("kaihoAnimMC");
    MovieClip& lockMC_ = dialogMC.clip("lockMC");
    PictureHolder stageNoBmp{art_.clip("_stageNoMC")};
    PictureHolder stagePhotoBmp{dialogMC.clip("stagePhotoMC")};
    PictureHolder stageKaihoSamuneBmp{kaihoAnimMC.clip("stageKaihoSamuneMC")};
    PictureHolder stageKaihoSamuneGreyBmp{kaihoAnimMC.clip("stageKaihoSamuneGrayMC")};

    const double stdScale_ = art_.scaleX();
    int stageNo = 0;
    bool kaihoAnimFlg = false;
    /// Another frame is unlocked together with this one, and makes the sound for both.
    bool noSe = false;
};

}  // namespace pellimo

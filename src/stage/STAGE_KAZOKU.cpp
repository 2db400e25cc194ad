#include "stage/STAGE_KAZOKU.h"

#include "frame/Tutility.h"

namespace pellimo {
namespace {

/// The start button stands on the grass in front of the family.
constexpr double kStartButtonDrop = 53;

/// What the camera on its stand sees: the five of them from above the father's hair to the children's
/// knees. The cherry tree beside it is nearer than they are, and stays out of the picture.
constexpr Rect kCameraView{60, 220, 530, 410};

/// The moments of grandpa's tap clip and of the children's: from the first the tissue behind him can be
/// taken; on the second the child stands ready for the photo.
constexpr std::string_view kTissueShows = "tissue";
constexpr std::string_view kPose = "loop";

/// Grandpa's tap clip: where he has stepped off the tissue box, and where he turns to go back on.
constexpr std::string_view kAside = "aside";
constexpr std::string_view kBack = "back";

/// The mother's and the father's idle clips: from this moment they are glad that the bug or the bird has
/// gone, and they smile on.
constexpr std::string_view kCalm = "calm";

/// The countdown's shutter, after which the print comes out; and the moment at which the print has been
/// seen.
constexpr std::string_view kShutter = "photo";
constexpr std::string_view kPrintComesOut = "start_photo";
constexpr std::string_view kPrintSeen = "bunki";

const Cue kCues[] = {
    {"SE_HANAKAMU"},
    {"SE_HANAKAMU_2", {"SE_HANAKAMU"}},
    {"SE_HANAKAMU_3", {"SE_HANAKAMU"}},
    {"SE_KUSYAMI"},
    {"SE_HABATAKI_ONE"},
    {"SE_NYU"},
    {"SE_HABATAKI"},
    {"SE_CAMERA"},
    {"SE_KATSURA"},
    {"SE_PAKU"},
    {"SE_PYUI"},
    {"SE_OCHIKOMI"},
    {"SE_ACHI"},
    // The camera's timer beeps three times before the shutter.
    {"SE_TIMER"},
};

}  // namespace

STAGE_KAZOKU::STAGE_KAZOKU(Main& main) : ComicStage(main, "KAZOKU", kCues) {}

void STAGE_KAZOKU::_start() {
    initItemArr(2);
    onTap(usagiHitAreaMC, [this] { onUsagi(); });
    onTap(tissueHitAreaMC, [this] { onTissue(); });
    onTap(hatoHitAreaMC, [this] { onHato(); });
    onTap(mushiHitAreaMC, [this] { onMushi(); });
    onTap(gchanHitAreaMC, [this] { onGchan(); });
    onTap(gchanKaoHitAreaMC, [this] { onGchanKao(); });
    onDrop(ITEM_NO_TISSUE, hiHitAreaMC, [this] { giveTissue(); });
    onDrop(ITEM_NO_USAGI, maHitAreaMC, [this] { giveRabbit(); });
    Tutility::toEnabled(maHitAreaMC, false);
    posChangeStartBtn(kStartButtonDrop);
    // There is no intro: the family is ready from the first frame, in a retry as well.
    skipsIntro();
}

void STAGE_KAZOKU::playStep() {
    switch (animStat) {
        case STEP_TAIKI:
            if (maFirstMC.visible()) listenTo(maFirstMC);
            break;
        case STEP_GCHAN_MOVE: grandpaMoves(); break;
        case STEP_HATO_MOVE: pigeonFlies(); break;
        case STEP_MUSHI_MOVE: ladybugLeaves(); break;
        case STEP_HI_MOVE: boyBlowsHisNose(); break;
        case STEP_MA_MOVE: sisterHugsHerRabbit(); break;
        case STEP_CLEAR:
        case STEP_BAD_SHIPPAI: return photoIsTaken();
    }
    greyStartWhileBusy();
}

void STAGE_KAZOKU::onUsagi() {
    if (animStat != STEP_TAIKI) return tappedTooSoon(kTapRabbit);
    pickUp(ITEM_NO_USAGI, usagiMC, usagiHitAreaMC);
}

void STAGE_KAZOKU::onTissue() {
    if (animStat != STEP_GCHAN_MOVE || !tissueHitAreaMC.visible()) return;
    pickUp(ITEM_NO_TISSUE, tissueMC, tissueHitAreaMC, gchanHitAreaMC);
}

/// The father watches the pigeon fly off, and is glad of it.
void STAGE_KAZOKU::onHato() {
    if (animStat != STEP_TAIKI) return tappedTooSoon(kTapPigeon);
    soundContorol("SE_HABATAKI");
    changeAnimStat(STEP_HATO_MOVE);
    change(hatoMC, hatoTobuMC);
    fatherFirstMC.gotoAndPlay(kCalm);
}

/// The mother watches the ladybug fly off, and is glad of it.
void STAGE_KAZOKU::onMushi() {
    if (animStat != STEP_TAIKI) return tappedTooSoon(kTapLadybug);
    soundContorol("SE_NYU");
    changeAnimStat(STEP_MUSHI_MOVE);
    change(mushiMC, mushiNigeruMC);
    motherFirstMC.gotoAndPlay(kCalm);
}

/// He turns to see who touched him, and steps aside from the bench behind him for a while.
void STAGE_KAZOKU::onGchan() {
    if (animStat != STEP_TAIKI) return tappedTooSoon(kTapGrandpa);
    changeAnimStat(STEP_GCHAN_MOVE);
    grandpaAside_ = false;
    soundContorol("SE_PAKU");
    hide(unlockGchan ? gchanClearMC : gchanFirstMC);
    replay(gchanTapMC);
    gchanTapOpenMC.setVisible(!unlockGchan);
    gchanTapCloseMC.setVisible(unlockGchan);
}

/// A touch on his chin shuts his mouth, and the next opens it again.
void STAGE_KAZOKU::onGchanKao() {
    if (animStat != STEP_TAIKI) return tappedTooSoon(kTapGrandpasFace);
    soundContorol("SE_PYUI");
    unlockGchan = !unlockGchan;
    if (unlockGchan) {
        gchanFirstMC.gotoAndStop(1);
        hide(gchanFirstMC);
        reveal(gchanClearMC);
    } else {
        gchanClearMC.setVisible(false);
        show(gchanFirstMC);
    }
}

void STAGE_KAZOKU::giveTissue() {
    changeAnimStat(STEP_HI_MOVE);
    change(hiFirstMC, hiClearMC);
}

void STAGE_KAZOKU::giveRabbit() {
    changeAnimStat(STEP_MA_MOVE);
    change(maFirstMC, maClearMC);
}

/// The tissue can be taken from the moment he is off the box until he stands on it again. Once it has
/// been taken he goes back as soon as he is aside, so that the boy can have it soon after.
void STAGE_KAZOKU::grandpaMoves() {
    if (maFirstMC.visible()) listenTo(maFirstMC);
    if (passes(gchanTapMC, kTissueShows)) {
        if (tissueMC.visible()) reveal(tissueHitAreaMC);
    } else if (atLastFrame(gchanTapMC)) {
        changeAnimStat(STEP_TAIKI);
        putAway(gchanTapMC);
        hide(tissueHitAreaMC);
        unlockGchan ? reveal(gchanClearMC) : show(gchanFirstMC);
        return;
    }
    if (passes(gchanTapMC, kAside)) grandpaAside_ = true;
    if (passes(gchanTapMC, kBack)) grandpaAside_ = false;
    if (grandpaAside_ && !tissueMC.visible()) {
        grandpaAside_ = false;
        gchanTapMC.gotoAndPlay(kBack);
    }
}

void STAGE_KAZOKU::pigeonFlies() {
    if (!atLastFrame(hatoTobuMC)) return;
    unlockFather = true;
    hide(hatoTobuMC, hatoHitAreaMC);
    changeAnimStat(STEP_TAIKI);
}

void STAGE_KAZOKU::ladybugLeaves() {
    if (!atLastFrame(mushiNigeruMC)) return;
    unlockMother = true;
    hide(mushiNigeruMC, mushiHitAreaMC);
    changeAnimStat(STEP_TAIKI);
}

void STAGE_KAZOKU::tappedTooSoon(int tap) {
    // Whatever would answer the tap once nobody is busy says "not yet", by its top right. Once the
    // countdown runs nothing will answer again, and the clock would only spoil the photo.
    if (animStat == STEP_CLEAR || animStat == STEP_BAD_SHIPPAI) return;
    constexpr Point kByGrandpasHead{196, 330};
    switch (tap) {
        case kTapRabbit:
            if (usagiMC.visible()) notYet(notYetMC, {150, 730});
            return;
        case kTapPigeon:
            if (hatoMC.visible()) notYet(notYetMC, {584, 326});
            return;
        case kTapLadybug:
            if (mushiMC.visible()) notYet(notYetMC, {378, 268});
            return;
        case kTapGrandpa:
            // While he steps aside, a tap on him is most likely meant for the tissue box that he uncovers.
            return notYet(notYetMC, animStat == STEP_GCHAN_MOVE ? Point{150, 466} : kByGrandpasHead);
        case kTapGrandpasFace: return notYet(notYetMC, kByGrandpasHead);
    }
}

void STAGE_KAZOKU::boyBlowsHisNose() {
    unlockHi = personIsSet(hiClearMC);
}

void STAGE_KAZOKU::sisterHugsHerRabbit() {
    unlockMa = personIsSet(maClearMC);
}

/// The clip goes on with the pose, over and over, once the person is set.
bool STAGE_KAZOKU::personIsSet(MovieClip& moment) {
    listenTo(moment);
    if (passes(moment, kPose)) soundContorol("SE_PYUI");
    if (!atLastFrame(moment)) return false;
    changeAnimStat(STEP_TAIKI);
    return true;
}

bool STAGE_KAZOKU::startPressed() {
    beginEnding(allSet() ? STEP_CLEAR : STEP_BAD_SHIPPAI);
    putAway(notYetMC);
    // Pressed while the title is still up, the photo is taken once the family can be seen.
    cameraWaits_ = !titleCallEnd;
    if (!cameraWaits_) rollCamera();
    return true;
}

void STAGE_KAZOKU::rollCamera() {
    show(countdownMC);
    if (animStat == STEP_BAD_SHIPPAI) return spoilThePhoto();
    motherFirstMC.gotoAndStop(1);
    fatherFirstMC.gotoAndStop(1);
    hiClearMC.gotoAndStop(kPose);
    maClearMC.gotoAndStop(kPose);
}

void STAGE_KAZOKU::spoilThePhoto() {
    if (unlockHi) {
        hiClearMC.gotoAndStop(kPose);
    } else {
        change(hiFirstMC, hiBadMC);
    }
    if (unlockMa) {
        maClearMC.gotoAndStop(kPose);
    } else {
        change(maFirstMC, maBadMC);
    }
    if (unlockMother) {
        motherFirstMC.gotoAndStop(1);
    } else {
        change(motherFirstMC, motherBadMC);
        change(mushiMC, mushiSusumuMC);
    }
    if (unlockFather) {
        fatherFirstMC.gotoAndStop(1);
    } else {
        change(fatherFirstMC, fatherBadMC);
        change(hatoMC, hatoTobuMC);
        soundContorol("SE_HABATAKI");
    }
    if (!unlockGchan) change(gchanFirstMC, gchanBadMC);
}

void STAGE_KAZOKU::photoIsTaken() {
    endFooterDown();
    if (cameraWaits_) {
        if (!titleCallEnd) return;
        cameraWaits_ = false;
        rollCamera();
    }
    listenTo(countdownMC);
    const bool good = animStat == STEP_CLEAR;
    if (!good) listenTo(hiBadMC, maBadMC, gchanBadMC, motherBadMC, fatherBadMC);
    if (passes(countdownMC, kShutter)) capturePhoto();
    if (passes(countdownMC, kPrintComesOut)) show(photoMC);
    if (passes(photoMC, kPrintSeen)) {
        soundContorol(good ? kClearCue : "SE_OCHIKOMI");
        if (good) show(finaleMC);
    } else if (finished(photoMC)) {
        if (good) return end(EndTag::CLEAR, kFamilyPhoto);
        end(EndTag::BAD, peopleNotSet() == 1 ? whoSpoiledIt() : 0);
    }
}

/// The picture is what the camera sees, without the tree that stands beside it.
void STAGE_KAZOKU::capturePhoto() {
    show(haikeiPhotoMC);
    treeMC.setVisible(false);
    auto picture = capture(kCameraView);
    treeMC.setVisible(true);
    photo_.show(std::move(picture));
}

int STAGE_KAZOKU::peopleNotSet() const {
    return !unlockHi + !unlockMa + !unlockMother + !unlockFather + !unlockGchan;
}

STAGE_KAZOKU::Sticker STAGE_KAZOKU::whoSpoiledIt() const {
    if (!unlockGchan) return kGrandpaGapes;
    if (!unlockMother) return kLadybug;
    if (!unlockFather) return kPigeon;
    if (!unlockMa) return kSulking;
    return kRunnyNose;
}

}  // namespace pellimo

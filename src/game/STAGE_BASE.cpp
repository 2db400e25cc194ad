/*
 * Turns what a stage wants into request fields and does the bookkeeping that stages share. Items
 * queue up, while a request such as the one for the arrows holds a single value, so the last one
 * set before the scene reads it wins. Pausing notes which registered clips were running, and
 * resuming restarts just those. A shake moves the stage around a remembered position, one offset
 * per step.
 */
#include "game/STAGE_BASE.h"

#include <array>

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/Tutility.h"
#include "platform/display/Display.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

// Each offset counts from where the shake began, not from the step before. The last one must stay
// zero, because the shake ends on it without a further move.
constexpr std::array<Point, 5> kShakeOffsets{{{0.45, -8.5}, {4, 3}, {1, -7}, {0.5, -3.5}, {0, 0}}};
constexpr double kDisabledAlpha = 0.6;

}  // namespace

STAGE_BASE::STAGE_BASE(Main& main, std::string_view tag)
    : MovieClip(main.platform.library, "STAGE_" + std::string(tag)), main(main) {}

void STAGE_BASE::_remove() {
    main.myClickManager->removeEventListenerAll(*this);
    Tutility::_stopAllClips(*this);
    ANIM_MC_ARR.clear();
    MOVE_ANIM_MC_ARR.clear();
    GOSEI_ARR.clear();
    itemRequests.clear();
    // With no start button the `startBtn` helpers do nothing, so a late call cannot reach a
    // removed one.
    startBtn_ = magireButton = upButton = downButton = nullptr;
    removeChildren();
}

void STAGE_BASE::setHeaderFooter(MovieClip& header, MovieClip& footer) {
    headerMC = &header;
    footerMC = &footer;
}

void STAGE_BASE::setUpDownBtn(MovieClip& up, MovieClip& down) {
    upButton = &up;
    downButton = &down;
}

void STAGE_BASE::setStartBtn(MovieClip& button) {
    startBtn_ = &button;
    startBtnPosY(startBtnOffsetY_);
}

void STAGE_BASE::changeAnimStat(int step) {
    oldAnimStat = animStat;
    animStat = step;
}

void STAGE_BASE::gotoResult(EndTag tag) {
    endTag = tag;
    changeAnimStat(STEP_END);
}

void STAGE_BASE::soundContorol(std::string_view label) {
    if (label == kClearCue) main.soundMaster->playSE("SE_CLEAR");
    if (label == kStopCue) main.soundMaster->stopSEAll();
}

void STAGE_BASE::initItemArr(int count) {
    // Items count from 1 and the flag at 0 is spare, so a count of 3 makes four flags.
    ITEM_GET_ARR.assign(std::size_t(count) + 1, false);
}

void STAGE_BASE::getItem(int no) {
    itemRequests.push_back({no, true});
    markHad(no);
}

void STAGE_BASE::getNoPopItem(int no) {
    itemRequests.push_back({no, false});
    markHad(no);
}

void STAGE_BASE::markHad(int no) {
    // The cast turns a negative number into a huge one, which fails the bounds check; before
    // `initItemArr` every number fails it.
    if (std::size_t(no) < ITEM_GET_ARR.size()) ITEM_GET_ARR[std::size_t(no)] = true;
}

bool STAGE_BASE::getHaveItem(int no) const {
    return std::size_t(no) < ITEM_GET_ARR.size() && ITEM_GET_ARR[std::size_t(no)];
}

void STAGE_BASE::moveBtnVisible(bool visible) {
    moveBtnCheckFlg = visible ? MoveButtonRequest::Show : MoveButtonRequest::Hide;
}

void STAGE_BASE::endFooterDown() {
    footerCheckFlg = FooterRequest::Down;
    moveBtnVisible(false);
}

void STAGE_BASE::startBtnVisible(bool visible) {
    if (startBtn_) startBtn_->setVisible(visible);
}

void STAGE_BASE::startBtnEnabled(bool enabled) {
    if (!startBtn_) return;
    Tutility::toEnabled(*startBtn_, enabled);
    startBtn_->setAlpha(enabled ? 1 : kDisabledAlpha);
}

void STAGE_BASE::startBtnPosX(double dx) {
    if (startBtn_) startBtn_->setX(startBtn_->x() + dx);
}

void STAGE_BASE::startBtnPosY(double dy) {
    if (startBtn_) startBtn_->setY(startBtn_->y() + dy);
}

void STAGE_BASE::mcAllStop() {
    // A repeated call must not move `pausedInFrame_` forward, since `pausedSince` needs the frame
    // in which the standstill began.
    if (allStopFlg) return;
    main.soundMaster->chudanSEAll();
    allStopFlg = true;
    pausedInFrame_ = main.platform.display.frameNumber();
    for (const auto& [name, clip] : ANIM_MC_ARR) {
        if (clip) pause(*clip.get());
    }
}

void STAGE_BASE::pause(MovieClip& clip) {
    // Only running clips are noted, so `mcMove` leaves alone those that already stood still. A
    // clip reached a second time has been stopped by then and is not noted twice.
    if (clip.isPlaying()) {
        MOVE_ANIM_MC_ARR.emplace_back(clip);
        clip.stop();
    }
    for (const auto& child : clip.children()) {
        if (auto* inner = child->asClip()) pause(*inner);
    }
}

void STAGE_BASE::mcMove() {
    if (!allStopFlg) return;
    main.soundMaster->rePlaySEAll();
    allStopFlg = false;
    for (const auto& clip : std::exchange(MOVE_ANIM_MC_ARR, {})) {
        if (clip) clip->play();
    }
}

void STAGE_BASE::startShakeScreen() {
    // Taking the origin again in the middle of a shake would store a shifted position, and the
    // stage would drift.
    if (shaking_) return;
    shaking_ = true;
    shakeStep_ = 0;
    shakeOrigin_ = position();
}

void STAGE_BASE::stopShakeScreen() {
    if (!std::exchange(shaking_, false)) return;
    setPosition(shakeOrigin_);
}

void STAGE_BASE::zikoAnim() {
    if (!shaking_) return;
    setPosition(shakeOrigin_ + kShakeOffsets[shakeStep_]);
    shaking_ = ++shakeStep_ < kShakeOffsets.size();
}

}  // namespace pellimo

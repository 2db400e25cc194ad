/*
 * Pointer listeners record only the latest event, and _loop() acts on one of them a frame. A
 * running stamp, then a running unlock, then a page turn keeps _loop() from reaching the touches.
 * Results are left in touchNo and pageMoveFlg for the scene to collect. The frames need setWaku()
 * and their set-up before the stamp and unlock checks, which read the state of each frame's stage.
 */
#include "screens/PageMC.h"

#include <cstdlib>

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "save/Pro.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

constexpr double kPressScale = 0.9;
/// How far the finger may stray before it no longer taps, and before it swipes.
constexpr int kTapSlack = 10;
constexpr int kSwipeDistance = 20;

}  // namespace

PageMC::PageMC(Main& main) : MovieClip(main.platform.library, "PageMC"), main_(main) {
    // The touch, stamp and unlock pointers point into WAKU_ARR, so nothing may be added to it
    // after this loop: growth would move the frames.
    for (int place = 1; place <= HITOWAKU_MAX; ++place)
        WAKU_ARR.emplace_back(main, clip("stageContainer" + std::to_string(place)), place);

    auto& pointer = *main.myClickManager;
    pointer.addEventListenerDownUp(
        *this,
        [this](const PointerEvent& event) {
            touchFlg = Touch::Press;
            touchPos = event.stage;
        },
        [this] { touchFlg = Touch::Release; });
    pointer.addEventListenerMove(*this, [this](const PointerEvent& event) { onMove(event.stage); });
    pointer.addEventListenerOut(*this, [this] { touchFlg = Touch::RollOut; });
}

void PageMC::onMove(Point point) {
    movePos = point;
    // Moves come every frame, even from a resting finger; a press or release comes only once.
    if (touchFlg == Touch::None) touchFlg = Touch::Move;
}

void PageMC::setWaku(int pageNo) {
    // Page 3 starts at (3 - 1) * 5 + 1 = 11, so its frames take stages 11 to 15.
    firstStageNo_ = (pageNo - 1) * HITOWAKU_MAX + 1;
    wakuSetUp_ = 0;
}

bool PageMC::setUpNextWaku() {
    if (wakuSetUp_ >= WAKU_ARR.size()) return false;
    WakuMC& waku = WAKU_ARR[wakuSetUp_];
    waku.changeStage(firstStageNo_ + int(wakuSetUp_++));
    waku._stop();
    return true;
}

void PageMC::wakuSelectAnim(int wakuNo) {
    select(WAKU_ARR.at(wakuNo - 1));
}

void PageMC::select(WakuMC& waku) {
    // This also clears touchOld, so it has to come before the new selection is stored.
    wakuAllStop();
    touchOld = &waku;
    waku._start();
    waku.raise();
}

void PageMC::wakuAllStop() {
    touchOld = nullptr;
    for (auto& waku : WAKU_ARR) waku._stop();
}

void PageMC::_animEnd() {
    // What is left of the swipe that sent the page away must not send it away again.
    if (std::exchange(animStat, PageTurn::None) != PageTurn::None) touchFlg = Touch::None;
    for (auto& waku : WAKU_ARR) {
        if (isCleared(waku.stageStat())) waku.clearMarkEndStop();
        if (waku.stageStat() == StageStat::STEP_NEW) waku.newMarkPlay();
    }
}

void PageMC::_animSet(PageTurn turn) {
    animStat = turn;
    letGo();
    for (auto& waku : WAKU_ARR) waku.newMarkStop();
}

bool PageMC::clearTaikiCheck() {
    for (auto& waku : WAKU_ARR) {
        if (waku.stageStat() != StageStat::STEP_CLEAR_TAIKI) continue;
        // With several fresh clears the last one stays here, so _loop() waits for the stamp that
        // was started last.
        selectSceneClearTaikiNo = &waku;
        waku.clearMarkPlay();
        main_.pro->changeStageStat(waku.getStageNo(), StageStat::STEP_CLEAR);
    }
    return stamping();
}

bool PageMC::kaihoTaikiCheck() {
    for (auto& waku : WAKU_ARR) {
        if (waku.stageStat() != StageStat::STEP_KAIHO_TAIKI) continue;
        wakuAllStop();
        selectSceneKaihoTaikiNo = &waku;
        // If frames 2 and 4 unlock together, the wait is for 4 but the selection afterwards goes
        // to 2.
        if (!firstKaihoNo) firstKaihoNo = &waku;
        waku.kaihoAnimStart();
        waku.raise();
        main_.pro->changeStageStat(waku.getStageNo(), StageStat::STEP_NEW);
    }
    return unlocking();
}

void PageMC::_loop() {
    if (stamping()) {
        if (selectSceneClearTaikiNo->checkClearMartAnimEnd()) selectSceneClearTaikiNo = nullptr;
        return;
    }
    if (unlocking()) return stepUnlock();
    if (animStat != PageTurn::None) return;

    switch (std::exchange(touchFlg, Touch::None)) {
        case Touch::None: break;
        case Touch::Press: press(); break;
        case Touch::Release: release(); break;
        case Touch::RollOut: letGo(); break;
        case Touch::Move: drag(); break;
    }
}

void PageMC::stepUnlock() {
    for (auto& waku : WAKU_ARR) waku._loop();
    if (!selectSceneKaihoTaikiNo->checkKaihoMartAnimEnd()) return;
    select(*firstKaihoNo);
    selectSceneKaihoTaikiNo = firstKaihoNo = nullptr;
}

void PageMC::press() {
    letGo();
    notSwipeFlg = false;
    // The loop does not stop at a hit, so if two frames both report one, the later wins. The touch
    // is first made relative to the page.
    for (auto& waku : WAKU_ARR)
        if (waku.getIsTouch() && waku.reaches(touchPos - position())) touchStock = &waku;
    if (touchStock) touchStock->scaleChange(kPressScale);
}

void PageMC::release() {
    WakuMC* const tapped = letGo();
    if (!tapped) return;
    main_.soundMaster->playSE("SE_BUTTON");
    // The first tap selects a frame; a second tap on it asks for its stage.
    if (tapped != touchOld) return select(*tapped);
    touchOld = nullptr;
    touchNo = tapped->getStageNo();
}

void PageMC::drag() {
    if (notSwipeFlg) return;
    const int distanceX = int(touchPos.x - movePos.x);
    const int distanceY = int(touchPos.y - movePos.y);
    if (std::abs(distanceX) > kTapSlack || std::abs(distanceY) > kTapSlack) letGo();
    // A finger moved from x 300 to 270 gives 30, a turn to the next page. A distance of 15 drops
    // the tap but turns no page yet. Height is tested first, so a drag of more than 20 both ways
    // turns nothing until the next press.
    if (std::abs(distanceY) > kSwipeDistance)
        notSwipeFlg = true;
    else if (std::abs(distanceX) > kSwipeDistance)
        pageMoveFlg = distanceX < 0 ? PageTurn::Previous : PageTurn::Next;
}

WakuMC* PageMC::letGo() {
    if (touchStock) touchStock->scaleChange();
    return std::exchange(touchStock, nullptr);
}

}  // namespace pellimo

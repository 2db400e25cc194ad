/*
 * Carries a switch of scenes across many frames. `toScene` retires the running scene and
 * `beginSwitch` closes the cover and connects `switchStep`, which from then on does the work once
 * a frame. When the cover is closed it swaps the scenes, then waits for the frame-rate gate, then
 * for an interstitial if one was asked for, and at last `release` opens the cover and starts the
 * scene. `targetScene` is null until the swap, and `is_start` is true only from the release until
 * the next switch, which is what suspend and resume go by.
 */
#include "frame/SceneController.h"

#include <algorithm>
#include <stdexcept>

#include "ads/AdManager.h"
#include "ads/InterAdMC.h"
#include "ads/VideoRewardBase.h"
#include "frame/IFScene.h"
#include "frame/Loading.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "platform/System.h"
#include "platform/display/Display.h"
#include "save/DataIkouPop.h"
#include "save/MySqlLite.h"
#include "services/MyOptIn.h"
#include "sound/MySoundManager.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

/// How long the cover announces an interstitial before it starts.
constexpr double kAdvertNoticeSeconds = 0.4;
/// A machine that never reaches the frame rate plays slowly, rather than staying behind the cover for ever.
constexpr Milliseconds kLongestGateWait = 10'000;

}  // namespace

SceneController::SceneController(Main& main, ChangePolicy callChangeFunction)
    : main(main),
      callChangeFunction(std::move(callChangeFunction)),
      loading(std::make_shared<Loading>(main.platform.library)) {}

SceneController::~SceneController() = default;

bool SceneController::covered() const {
    return loading->parent() != nullptr;
}

void SceneController::toScene(SceneClass next) {
    // When a second switch comes before the swap, there is no target to retire. Going from A to B
    // and then at once to C keeps A as the previous scene, and B is never created.
    if (targetScene) {
        beforeScene = std::exchange(targetScene, nullptr);
        beforeClass = targetClass;
        beforeScene->_remove();
    }
    targetClass = next;
    beginSwitch();
}

void SceneController::beginSwitch() {
    // Cleared before the policy is called, because the policy may set it again through
    // `showInterSceneChange`. The cover is told the result further down.
    showInterFlg = false;
    cm_disp_checkFlg = true;
    is_start = false;
    callChangeFunction(beforeClass, *targetClass);

    main.adManager->_stop_jishaZengamen();
    main.adManager->_stop_jishaWall();
    main.adManager->_stop_interAdMC();

    // Set once for each switch, so restarts of the gate do not push the deadline back.
    gateDeadline_ = main.platform.clock.sinceStart() + kLongestGateWait;
    startGate();
    // A switch begun during another keeps the existing connection; a second one would run each
    // step twice.
    if (!switchStep_) switchStep_ = main.platform.display.enterFrame.connect([this] { switchStep(); });
    main.addChild(loading).close(showInterFlg);
    main.soundMaster->sm->no_play_del_all();
}

void SceneController::showInterSceneChange() {
    showInterFlg = cm_hairimasu_check();
}

bool SceneController::cm_hairimasu_check() const {
    if (main.adManager->_is_disp_interAdMC()) return false;
    return main.videoRewards->isAdAvailable_Inter() || main.adManager->sinsaCheck();
}

void SceneController::switchStep() {
    if (main.chudanFlg) return;
    ++fpsCnt;
    if (!targetScene) {
        if (!loading->closed()) return;
        swapScenes();
    }
    if (!fps_ok_flg) return testGate();
    if (advertIsUp() || waitForInterstitial()) return;
    release();
}

void SceneController::swapScenes() {
    // The old scene goes before the new one is created. The cover is then added again to lie above
    // the new scene, and an advert on display is raised above the cover.
    deletePreviousScene();
    createTargetScene();
    main.so->backupEXE();
    main.addChild(loading).hold();
    if (main.adManager->_is_disp_interAdMC()) main.raise(*main.adManager->interAdMC);
}

void SceneController::deletePreviousScene() {
    if (!beforeScene) return;
    beforeScene->_delete();
    main.myClickManager->removeEventListenerAll(*beforeScene);
    beforeScene->removeFromParent();
    beforeScene.reset();
}

void SceneController::createTargetScene() {
    const auto registration = std::ranges::find(sceneArr, *targetClass, &Registration::sceneClass);
    if (registration == sceneArr.end()) {
        throw std::logic_error("★ERROR:" + std::string(targetClass->description()) +
                               "はシーンコントローラーに登録されていません！！");
    }
    // Runs before the first scene is created, and only then.
    if (!std::exchange(firstLoadFlg, true)) {
        main.adManager->ad_id = main.myOptIn->idfa().value_or("");
        main._start();
    }
    targetScene = registration->create(main);
    main.addChild(targetScene);
}

void SceneController::startGate() {
    fps_ok_flg = false;
    fpsCnt = 0;
    fpsCheckTime = main.platform.clock.sinceStart();
    // A one-time value of 0 means that none was set. One that is set also serves each restart of
    // the gate, until `release` clears it.
    use_fps_ok_per = onetime_fps_ok_per > 0 ? onetime_fps_ok_per : def_fps_ok_per;
    use_fps_ok_sec = onetime_fps_ok_sec > 0 ? onetime_fps_ok_sec : def_fps_ok_sec;
}

void SceneController::testGate() {
    // With 30 frames a second and the default values, 30 * 0.5 * 0.8 asks for 12 frames, which
    // must have come within 500 ms. If they took longer, counting starts again from 0, unless the
    // deadline has passed.
    if (fpsCnt < int(main.fps * use_fps_ok_sec) * use_fps_ok_per) return;
    const Milliseconds now = main.platform.clock.sinceStart();
    if (now - fpsCheckTime <= 1000 * use_fps_ok_sec || now >= gateDeadline_) {
        fps_ok_flg = true;
    } else {
        startGate();
    }
}

bool SceneController::advertIsUp() const {
    return main.adManager->_is_disp_interAdMC() || main.videoRewards->isPlayingVideo();
}

/// Whether a requested interstitial still keeps the cover closed.
bool SceneController::waitForInterstitial() {
    if (!showInterFlg) return false;
    // At 30 frames a second the first call begins the count, the next 12 make up the 0.4 seconds,
    // and the one after that makes the attempt.
    switch (inter_hairu_flg) {
        case InterstitialWait::NotBegun:
            inter_hairu_flg = InterstitialWait::Counting;
            inter_hairu_cnt = 0;
            return true;
        case InterstitialWait::Counting:
            if (++inter_hairu_cnt >= main.fps * kAdvertNoticeSeconds) inter_hairu_flg = InterstitialWait::Due;
            return true;
        case InterstitialWait::Due: break;
    }
    // Only one attempt is made in a switch. Later steps get false here, so once no advert is up
    // the switch goes on to `release`.
    return std::exchange(cm_disp_checkFlg, false) && cm_disp_start();
}

bool SceneController::cm_disp_start() {
    if (main.so->data["noad"].toInt() == 1) return false;
    announceInterstitial(true);
    main.videoRewards->playAd_Inter(
        lifetime_.guard([this](VideoResult result) { _interMovieEndFunction(result); }));
    return true;
}

void SceneController::announceInterstitial(bool video) {
    main.adManager->restartSpacing();
    main.adManager->warapCallInterFunctionStart(
        video, covered() ? InterReason::SceneChangeUnderCover : InterReason::SceneChange);
}

void SceneController::_interMovieEndFunction(VideoResult result) {
    // A video that did not fail restarts the spacing again at its end. After a failure the ad
    // manager's own interstitial is tried, and is announced anew if it starts. If that fails too,
    // the next step finds no advert and releases the scene.
    if (result != VideoResult::VIDEO_FAILED) {
        main.adManager->restartSpacing();
        main.adManager->wrapCallInterFunctionEnd();
    } else if (main.adManager->_start_interAdMC()) {
        announceInterstitial(false);
    }
}

void SceneController::release() {
    // Reset before the scene starts, so that one-time values it sets for a switch of its own are
    // not wiped.
    inter_hairu_flg = InterstitialWait::NotBegun;
    onetime_fps_ok_per = onetime_fps_ok_sec = 0;
    loading->open();
    // Must come before `_start`: a switch begun there makes a new connection, which a later reset
    // would cut.
    switchStep_.reset();

    if (main.so->torikomiSaikidou || main.so->data["dataikou"].toInt() == 1) {
        main.dataIkouPop->show();
    } else {
        main.dataIkouPop->close();
    }
    // Last, since a scene may switch again as it starts.
    is_start = true;
    targetScene->_start();
}

void SceneController::_chudan() {
    if (!is_start) return;
    chudanScene = targetScene;
    tellScene(&IFScene::_chudan);
}

void SceneController::_active() {
    // Only the scene that was suspended is resumed, not one that replaced it meanwhile. `is_start`
    // also rules out a null target, which would equal an expired `chudanScene` and then be
    // dereferenced.
    if (is_start && chudanScene.lock() == targetScene) tellScene(&IFScene::_active);
}

/// A scene's failure must not keep the app from saving as it is suspended, nor leave it half resumed.
void SceneController::tellScene(void (IFScene::*operation)()) {
    try {
        (*targetScene.*operation)();
    } catch (const std::exception& error) {
        main.platform.system.trace(error.what());
    }
}

}  // namespace pellimo

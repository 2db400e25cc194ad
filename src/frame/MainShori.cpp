/*
 * Fits the design stage to the device at start-up and carries the app through suspend and resume.
 * Suspending silences sound, pauses adverts and scene, saves the time in the main save store and
 * sets the frame rate to 0. Resuming reads that time back and either continues the scene or
 * restarts from the title. The root's chudanFlg pairs the two steps, and its fps carries the frame
 * rate from one to the other. The root's managers must exist before the first suspend, while the
 * display set-up needs only the platform.
 */
#include "frame/MainShori.h"

#include <algorithm>

#include "ads/AD_NG.h"
#include "ads/Ad.h"
#include "ads/AdManager.h"
#include "ads/InterAdMC.h"
#include "ads/VideoRewardBase.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "platform/AppDescriptor.h"
#include "platform/Audio.h"
#include "platform/System.h"
#include "platform/display/Display.h"
#include "save/MySqlLite.h"
#include "services/MyOptIn.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

constexpr const char* kLastSuspendKey = "lastAppData";

Rect centredOnStage(double width, double height) {
    return {(Main::stageWidth - width) / 2, (Main::stageHeight - height) / 2, width, height};
}

}  // namespace

void MainShori::_constract() {
    Display& display = main_.platform.display;
    STAGE_WIDTH = display.screenSize().width;
    STAGE_HEIGHT = display.screenSize().height;
    display.showAll({Main::stageWidth, Main::stageHeight});
    main_.fps = int(display.frameRate());
    main_.vNo = AppDescriptor(main_.platform.files).versionNumber();
    fitVisibleArea();
    takeOverDevice();
}

void MainShori::fitVisibleArea() {
    const DeviceInfo& device = main_.platform.system.device();
    Display& display = main_.platform.display;
    if (device.isWindows()) {
        return display.limitTo(centredOnStage(Main::stageWidth, Main::stageHeight));
    }

    const auto [width, height] = device.screen;
    // At most one side grows beyond the design stage. A 1536 by 2048 screen gives 840 by 1120; a
    // 1080 by 2340 screen gives 640 by 1270, its computed height of 1386 being cut to the maximum.
    main_.displayWidth = std::max(int(width * Main::stageHeight / height), Main::stageWidth);
    main_.displayHeight =
        std::clamp(int(height * Main::stageWidth / width), Main::stageHeight, Main::displayHeightMax);
    // No backdrop reaches past the greatest height. The extra unit covers the fraction cut off the width.
    display.limitTo(centredOnStage(main_.displayWidth + 1, Main::displayHeightMax));
}

void MainShori::takeOverDevice() {
    if (!main_.platform.system.device().isIos()) return;
    main_.platform.system.keepAwake(true);
    main_.platform.audio.useAmbientMode();
}

void MainShori::_chudan() {
    // A second suspend must end here, or fps would be overwritten with the frame rate of 0 set
    // below and the resume would restore 0.
    if (std::exchange(main_.chudanFlg, true)) return;
    Platform& platform = main_.platform;
    if (platform.system.device().isIos()) platform.system.keepAwake(false);

    main_.adManager->_adChudanAll();
    main_.soundMaster->chudanBGM();
    main_.soundMaster->chudanSEAll();
    platform.audio.stopAll();
    main_.sceneController->_chudan();

    main_.so->data[kLastSuspendKey] = platform.clock.epochSeconds();
    main_.so->flush();

    // Stops whatever sound starts during the suspension, frame by frame, until the resume drops
    // the subscription.
    keepSilent_ = platform.display.enterFrame.connect([&platform] { platform.audio.stopAll(); });
    main_.myClickManager->moveTimerStopAll();
    main_.fps = int(platform.display.frameRate());
    platform.display.setFrameRate(0);
}

void MainShori::_active(int limitSeconds) {
    AdManager& adverts = *main_.adManager;
    if (!main_.chudanFlg || adverts.auto_active_ng || chudanSystemFlg) return;

    // This has to go before the sound is replayed, or the next frame would stop it again.
    keepSilent_.reset();
    const bool backFromOwnSheet = std::exchange(adverts.fukki_no_ad, false);
    adverts.adNG->_fukki();
    main_.videoRewards->videoNG()._fukki();
    main_.chudanFlg = false;
    main_.platform.display.setFrameRate(main_.fps);
    takeOverDevice();

    // With fukki_no_ad set, the game continues however long the absence was.
    if (!backFromOwnSheet && absentFor(limitSeconds)) return restartFromTitle();

    main_.soundMaster->rePlayBGM();
    main_.soundMaster->rePlaySEAll();
    main_.sceneController->_active();
    adverts._adActiveAll();
    offerResumeInterstitial(backFromOwnSheet);
}

bool MainShori::absentFor(int seconds) const {
    const std::int64_t suspendedAt = main_.so->data[kLastSuspendKey].toInt64();
    // A stored 0 never counts as an absence. With a limit of 900, a suspend at 1000 gives true
    // from 1900 on; a clock that was set back gives a negative difference, and so false.
    return suspendedAt != 0 && main_.platform.clock.epochSeconds() - suspendedAt >= seconds;
}

void MainShori::restartFromTitle() {
    AdManager& adverts = *main_.adManager;
    adverts.interAdMC->timeReset();
    adverts._adStopAll();
    adverts.zengamenCnt = 0;
    main_.soundMaster->stopBGM();
    main_.soundMaster->stopSEAll();
    if (main_.platform.system.device().isAndroid()) main_.videoRewards->resetFlg();
    main_.sceneController->toScene<TitleScene>();
}

void MainShori::offerResumeInterstitial(bool backFromOwnSheet) {
    AdManager& adverts = *main_.adManager;
    // Cleared before the other conditions are tested, so that an old count cannot hold back the
    // advert of a later resume.
    const bool backFromPushDialog = std::exchange(main_.myOptIn->pushCnt, 0) > 0;
    if (backFromPushDialog || backFromOwnSheet || main_.sceneController->covered() ||
        adverts._is_disp_jishaZengamen() || !adverts.interAdMC->getChudanFukkiOn()) {
        return;
    }
    adverts.interAdMC->ad->_onActive();
    if (adverts._start_interAdMC()) adverts.warapCallInterFunctionStart(false, InterReason::Resume);
}

void MainShori::_exit() {
    main_.platform.system.exit(0);
}

}  // namespace pellimo

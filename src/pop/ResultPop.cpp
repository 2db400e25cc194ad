/*
 * Runs the end of a stage as a small state machine. The owner calls _set to build the result,
 * _openStart to begin the animation, and _loop repeatedly to move from the picture to the logo and
 * on to the buttons. A press is taken as a Button value and handled by act, which raises a request
 * for the owner, opens the sticker viewer or leaves for another scene. Leaving marks the popup
 * closed, and _loop does nothing from then on.
 */
#include "pop/ResultPop.h"

#include "ads/Ad.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "frame/Tables.h"
#include "game/StageBad.h"
#include "game/StageClear.h"
#include "game/StageMusic.h"
#include "pop/StickerPop.h"
#include "save/Pro.h"
#include "sound/SoundMaster.h"

namespace pellimo {

// Members are initialised in the order of their declaration, and `stickerPop` comes out of
// `popupManager`, so the manager has to stay declared before it.
ResultPop::ResultPop(Main& main)
    : PopUp(main, "ResultPop"),
      popupManager(main, *this),
      stickerPop(popupManager.regist<StickerPop>()),
      BUTTON_DELAY_MAX(main.fps) {
    popupManager._init();
}

// Clear pictures belong to a stage: CLEAR2 with the tag "TV" gives "ClearMC_TV_2". The bad ones
// are shared by all stages, and a tag not listed here falls back to the plain boy.
std::string ResultPop::pictureOf(EndTag tag, const std::string& stageTag) {
    switch (tag) {
        case EndTag::CLEAR: return "ClearMC_" + stageTag + "_1";
        case EndTag::CLEAR2: return "ClearMC_" + stageTag + "_2";
        case EndTag::BAD2: return "BadMC_DEFAULT_GIRL";
        case EndTag::BAD3: return "BadMC_DEFAULT_DOUBLE";
        case EndTag::BAD4: return "BadMC_DEFAULT_BOY_NAKI";
        default: return "BadMC_DEFAULT_BOY";
    }
}

// Has to come before _openStart and _loop, since both use `result_`. The end tag is stored first
// because createResult chooses the kind of result by it.
void ResultPop::_set(EndTag tag) {
    endTag_ = tag;
    stageTag = main._tables->getStageTag(main.pro->getStageSelectNo());
    gotoAndStop("ANIM_START");
    createResult();
    result_->setPicture(pictureOf(tag, stageTag));
    latchButton(result_->clip("_retryBtn"), Retry);
    latchButton(result_->clip("_stageBtn"), StageSelect);
    // Leaving stops all effects and then plays the click itself.
    for (const auto* name : {"_retryBtn", "_stageBtn"}) {
        main.buttonManager->changeSoundEfect(result_->clip(name), "");
    }
    takeStickers();
}

void ResultPop::createResult() {
    if (isClear(endTag_)) {
        result_ = &clip("_dialogMC").add<StageClear>(main);
        latchButton(result_->clip("_lineAtBtn"), Messenger);
        latchButton(result_->clip("_shareBtn"), Share);
        latchButton(result_->clip("_nextStageBtn"), NextStage);
    } else {
        main.soundMaster->stopSEAll();
        result_ = &clip("_dialogMC").add<StageBad>(main);
        latchButton(result_->clip("_hintBtn"), Hint);
    }
}

void ResultPop::takeStickers() {
    // The exchange empties the list in Pro, so these stickers do not turn up again with the next
    // result.
    stickers_ = std::exchange(main.pro->RESULT_STICKER_ARR, {});
    if (stickers_.empty()) return;
    stickerPop.setStickerArr(stickers_);
    // Only the first sticker is shown on the result itself; the viewer receives the whole list.
    result_->setSticker(stickers_.front());
    main.myClickManager->addEventListener(result_->stickerWakuMC, [this] { btnFlg = Sticker; });
}

void ResultPop::_openStart() {
    resultStartFlg = true;
    gotoAndPlay("ANIM_START");
    result_->startFrameAnim();
    main.ad_fotter->_stop();
    StageMusic::startResult(*main.soundMaster, stageTag, endTag_);
}

void ResultPop::_loop() {
    if (stat == STAT_CLOSED) return;
    stepViewer();
    // Taken on every pass, so a press that comes before the buttons step is dropped instead of
    // acting later.
    const auto button = Button(takeButton());
    switch (animStat) {
        case Step::Appearing:
            if (currentLabel() == "ANIM_END" || onLastFrame()) showLogo();
            break;
        case Step::BeforeButtons:
            result_->soundLabelCheck();
            // The count starts at 1, so at 30 frames a second the buttons appear on the 29th pass
            // through this step.
            if (++delayCnt < BUTTON_DELAY_MAX) break;
            animStat = Step::Buttons;
            result_->btnVisible();
            break;
        case Step::Buttons: act(button); break;
    }
}

void ResultPop::stepViewer() {
    popupManager.play_loop();
    stickerPop.play_loop();
    if (stickerPop.openShareFlg <= 0) return;
    openFlg = Request::ShareSticker;
    // The viewer reports the number of the sticker to share; resetting it to 0 passes each request
    // on just once.
    stickerToShare = std::exchange(stickerPop.openShareFlg, 0);
}

void ResultPop::showLogo() {
    animStat = Step::BeforeButtons;
    mcStopFlg = true;
    resultTVFlg = stageTag == "TV";
    result_->startTitleLogoAnim(stageTag);
    // Also serves as the first start of the advert, once the picture has finished appearing.
    closeCallBack();
}

void ResultPop::closeCallBack() {
    // A popup may report its closing after the player has chosen to leave, and the advert must not
    // come back then.
    if (stat != STAT_CLOSED) main.ad_rectan_600->_start(clip("_adDummy"));
}

void ResultPop::leaveTo(SceneClass scene) {
    stat = STAT_CLOSED;
    main.sceneController->toScene(scene);
    main.soundMaster->stopSEAll();
    main.soundMaster->playSE("SE_BUTTON");
    main.myClickManager->removeEventListenerAll(*this);
}

void ResultPop::act(Button button) {
    // Each choice takes the advert down, because something opens over this popup or the scene
    // changes. closeCallBack brings it back in the first case.
    if (button != None) main.ad_rectan_600->_stop();
    switch (button) {
        case None: break;
        case Messenger: openFlg = Request::Messenger; break;
        case Share: openFlg = Request::ShareResult; break;
        case Hint: openFlg = Request::Hint; break;
        case Sticker: openViewer(); break;
        case StageSelect: leaveTo(SceneClass::of<SelectScene>()); break;
        case Retry:
            main.pro->setRetryFlg(true);
            leaveTo(SceneClass::of<GameScene>());
            break;
        case NextStage:
            main.pro->setStageSelectNo(main.pro->getStageSelectNo() + 1);
            leaveTo(SceneClass::of<GameScene>());
            break;
    }
}

void ResultPop::openViewer() {
    main.soundMaster->playSE("SE_BUTTON");
    // The sticker frame is made clickable only when the list has entries, so there is a first one
    // here.
    stickerPop._stickerNo = stickers_.front();
    stickerPop.setCallBackFunction([this] { closeCallBack(); });
    popupManager.openPopUp<StickerPop>();
}

void ResultPop::_remove() {
    main.buttonManager->removeEventListenerAll(*this);
    PopUp::_remove();
}

}  // namespace pellimo

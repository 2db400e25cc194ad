/*
 * Registers the popups with one manager and carries their requests to each other and to the stage.
 * Requests are flags on the popups: `popLoop`, which the scene calls later in the frame than
 * `play_loop`, picks the popup to serve, and the menu's and the result's flags are cleared as they
 * are read, so each is acted on once. An ending goes from `openResult` through a countdown in
 * `serveResult` to the requests that `openFromResult` answers.
 */
#include "game/GamePopups.h"

#include <algorithm>

#include "frame/Main.h"
#include "frame/Tables.h"
#include "frame/Tutility.h"
#include "game/STAGE_BASE.h"
#include "pop/CameraPop.h"
#include "pop/HintPop.h"
#include "pop/ItemGetPop.h"
#include "pop/LinePop.h"
#include "pop/MenuPop.h"
#include "pop/ResultPop.h"
#include "pop/SharePop.h"
#include "pop/TutorialPop.h"
#include "pop/UseLicensePop.h"
#include "save/Pro.h"
#include "sound/SoundMaster.h"

namespace pellimo {

GamePopups::GamePopups(Main& main, Container& popDummy, STAGE_BASE& stage, int stageNo)
    : main_(main),
      popDummy(popDummy),
      stage_(stage),
      stageNo_(stageNo),
      popupManager(main, popDummy),
      menuPop(popupManager.regist<MenuPop>()),
      itemGetPop(popupManager.regist<ItemGetPop>()),
      hintPop(popupManager.regist<HintPop>()),
      resultPop(popupManager.regist<ResultPop>()),
      sharePop(popupManager.regist<SharePop>()),
      cameraPop(popupManager.regist<CameraPop>()),
      linePop(popupManager.regist<LinePop>()),
      tutorialPop(popupManager.regist<TutorialPop>()) {
    // No reference is kept, as this one is opened by its type alone. `_init` comes after all nine
    // are registered.
    popupManager.regist<UseLicensePop>();
    popupManager._init();
}

bool GamePopups::popLoop() {
    // These three get a second step, and so open and close in half their nominal time.
    for (PopUp* popup : std::initializer_list<PopUp*>{&cameraPop, &hintPop, &sharePop}) {
        // Tested ahead of the result and the menu, from which the hint and share popups are
        // opened: while one of these three is up, the popup beneath is not served and its requests
        // wait.
        if (!popup->visible()) continue;
        popup->play_loop();
        return true;
    }
    if (resultPop.visible()) {
        serveResult();
    } else if (menuPop.visible()) {
        serveMenu();
    } else if (!itemGetPop.visible()) {
        serveTutorial();
        return false;
    }
    return true;
}

bool GamePopups::anyVisible() const {
    return std::ranges::any_of(popDummy.children(), &DisplayObject::visible);
}

bool GamePopups::anyActive() const {
    // The cast is unchecked, so `popDummy` may hold nothing but popups; `_remove` relies on the
    // same.
    return std::ranges::any_of(
        popDummy.children(), [](const auto& child) { return static_cast<const PopUp&>(*child)._isActive(); });
}

bool GamePopups::resultStarted() const {
    return resultPop.resultStartFlg;
}

void GamePopups::openMenu() {
    popupManager.openPopUp<MenuPop>();
    stage_.mcAllStop();
    // The pause has caught any earlier click, which would otherwise come back with the stage.
    main_.soundMaster->stopSE("SE_BUTTON");
    main_.soundMaster->playSE("SE_BUTTON");
}

void GamePopups::openItem(int itemNo) {
    itemGetPop._openItemGet(main_._tables->getStageTag(stageNo_), itemNo,
                            [this](int confirmed) { stage_.callBackItemGet(confirmed); });
    stage_.mcAllStop();
    main_.soundMaster->playSE("SE_ITEM_GET");
}

void GamePopups::openSnapshot(std::shared_ptr<const BitmapData> photo, int tileNo) {
    // The callbacks here and in `openItem` capture this object, so it must live for as long as
    // they can be called.
    cameraPop.setCallBackFunction([this] { stage_.cameraCallBackFunction(); });
    cameraPop._photoBmd(std::move(photo));
    cameraPop._tileNo = tileNo;
    popupManager.openPopUp<CameraPop>();
    stage_.mcAllStop();
    main_.soundMaster->playSE("SE_CAMERA");
}

void GamePopups::openTutorial() {
    popupManager.openPopUp<TutorialPop>();
}

void GamePopups::openResult(EndTag tag) {
    endTag_ = tag;
    // Counted down once per `serveResult`: with a value of 30, `_openStart` comes on the 30th
    // call. Frames in which `popLoop` serves another popup first do not count.
    endDelayFlg = main_.fps;
    resultPop._set(tag);
    popupManager.openPopUp<ResultPop>();
    // During the play the menu opens the hint and share popups, and the result is not told of
    // their closing; from here on it is.
    for (PopUp* popup : std::initializer_list<PopUp*>{&hintPop, &sharePop, &linePop}) {
        popup->setCallBackFunction([this] { resultPop.closeCallBack(); });
    }
}

void GamePopups::serveMenu() {
    // Separate tests, not a chain, so flags raised together are all served in the same frame.
    if (std::exchange(menuPop.onHintFlg, false)) popupManager.openPopUp<HintPop>();
    if (std::exchange(menuPop.onShareFlg, false)) {
        popupManager.openPopUp<SharePop>()->setStage(stageNo_);
        stage_.mcAllStop();
    }
    if (std::exchange(menuPop.onLicenseFlg, false)) popupManager.openPopUp<UseLicensePop>();
}

void GamePopups::serveResult() {
    resultPop._loop();
    if (std::exchange(resultPop.mcStopFlg, false)) Tutility::_stopAllClips(stage_);
    // The first test holds the counter at zero once it has run out, so `_openStart` is called once
    // for each `openResult`.
    if (endDelayFlg > 0 && --endDelayFlg == 0) resultPop._openStart();
    if (std::exchange(resultPop.resultTVFlg, false)) stage_.resultDisp();
    openFromResult();
}

void GamePopups::openFromResult() {
    using enum ResultPop::Request;
    switch (std::exchange(resultPop.openFlg, None)) {
        case None: break;
        case Hint: popupManager.openPopUp<HintPop>(); break;
        case ShareResult: popupManager.openPopUp<SharePop>()->setResult(stageNo_, endTag_); break;
        case Messenger:
            // A request made while this popup is still up is dropped, not kept for later, as
            // `openFlg` is already cleared.
            if (!linePop.visible()) popupManager.openPopUp<LinePop>();
            break;
        case ShareSticker:
            // The viewer stays open beneath, and the advert must not come back over it.
            sharePop.setStickerShareGameSceneFlg(true);
            popupManager.openPopUp<SharePop>()->setSticker(resultPop.stickerToShare);
            break;
    }
}

void GamePopups::serveTutorial() {
    // An OK given before the card's last frame is not lost: the flag stays set until that frame is
    // reached, and only then is the stage told to start.
    if (!main_.pro->getTutorialFlg() || !tutorialPop.onOkBtnFlg || !tutorialPop.onLastFrame()) return;
    tutorialPop.onOkBtnFlg = false;
    stage_.tutorialStartFlg = true;
}

void GamePopups::_remove() {
    // The manager goes first, then each popup is removed on its own.
    popupManager._remove();
    for (const auto& popup : popDummy.children()) static_cast<PopUp&>(*popup)._remove();
}

}  // namespace pellimo

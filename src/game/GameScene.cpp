#include "game/GameScene.h"

#include <algorithm>

#include "ads/Ad.h"
#include "ads/AdManager.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "frame/Tables.h"
#include "frame/Tutility.h"
#include "game/GameHeader.h"
#include "game/GamePopups.h"
#include "game/ItemBar.h"
#include "game/STAGE_BASE.h"
#include "game/StageMusic.h"
#include "game/TapRipples.h"
#include "game/Tiles.h"
#include "game/TitleCall.h"
#include "game/TitleHandOver.h"
#include "save/Pro.h"
#include "sound/SoundMaster.h"
#include "stage/ComicStage.h"
#include "stage/StageRegistry.h"

namespace pellimo {
namespace {

constexpr Point kAboveFinger{0, -50};
/// How far the puzzled mark reaches above the point where it stands, as it grows and rises, and to each side.
constexpr double kMissMarkRise = 140;
constexpr double kMissMarkHalfWidth = 55;
/// The one stage that uses the header's extra button.
constexpr std::string_view kExtraButtonStage = "SYUKUDAI";

}  // namespace

GameScene::GameScene(Main& main) : GameScene(main, StageRegistry::create) {}

GameScene::GameScene(Main& main, StageFactory createStage)
    : IFScene(main, "GameScene"), createStage_(std::move(createStage)) {
    headerMC.setY(headerMC.y() - 2 * main.pro->topSa());
    cameraBtn.setY(cameraBtn.y() - 2 * main.pro->topSa());
    footerMC.setY(footerMC.y() + 2 * main.pro->bottomSa());
}

GameScene::~GameScene() = default;

void GameScene::_start() {
    main.pro->stickerArrReset();
    selectStageNo = main.pro->getStageSelectNo();
    stageTag = main._tables->getStageTag(selectStageNo);
    gameMC = createStage_(main, stageTag);
    startLoop();
    startStage();
    createParts();
    setUpButtons();
    startMusicAndAdvert();
    main.pro->setRetryFlg(false);
}

void GameScene::startStage() {
    addChildAt(gameMC, childIndex(clip("stageDummy")));
    listenToPointer();
    gameMC->_start();
    magireBtn.setVisible(stageTag == kExtraButtonStage);
    if (magireBtn.visible()) gameMC->setMagireButton(magireBtn);
    gameMC->setHeaderFooter(headerMC, footerMC);
}

void GameScene::createParts() {
    const bool announced = !main.pro->getRetryFlg() && !main.pro->getTutorialFlg();
    popups_ = std::make_unique<GamePopups>(main, clip("popDummy"), *gameMC, selectStageNo);
    titleCall_ = std::make_unique<TitleCall>(main, clip("titleCallMC"), selectStageNo, announced);
    header_ = std::make_unique<GameHeader>(main, headerMC, selectStageNo);
    itemBar_ = std::make_unique<ItemBar>(main, footerMC, *this, stageTag);
    ripples_ = std::make_unique<TapRipples>(main, clip("tapAreaMC"));
    tiles_ = std::make_unique<Tiles>(main, *this, *gameMC, selectStageNo);
    titleHandOver_ = std::make_unique<TitleHandOver>(main, *this);
}

void GameScene::listenToPointer() {
    const auto latch = [this](Touch touch) {
        return [this, touch](const PointerEvent& event) {
            if (touch != Touch::Move || mouseFlg == Touch::None) mouseFlg = touch;
            mousePoint = event.stage + kAboveFinger;
        };
    };
    const auto ripple = [this](const PointerEvent& event) { ripples_->onTapUpOrMove(event.stage); };
    MyClickManager& clicks = *main.myClickManager;
    clicks.addEventListenerDownUp(*this, latch(Touch::Down), latch(Touch::Up));
    clicks.addEventListenerMove(*this, latch(Touch::Move));
    clicks.addEventListenerDownUp(
        *gameMC, [this] { ripples_->onTapDown(); }, ripple);
    clicks.addEventListenerMove(*gameMC, ripple);
}

void GameScene::setUpButtons() {
    addButton(headerMC.clip("soundBtn"), Press::Sound);
    addButton(magireBtn, Press::Extra);
    addButton(clip("rightBtn"), Press::Right);
    addButton(clip("leftBtn"), Press::Left);
    // These three get their sound when the press is acted on.
    addButton(headerMC.clip("menuBtn"), Press::Menu, true);
    addButton(cameraBtn, Press::Camera, true);
    addButton(tiles_->startButton(), Press::Start, true);
}

void GameScene::addButton(Container& button, Press press, bool silent) {
    main.buttonManager->addEventListenerDownUp(
        button, [this, press] { btnFlg = press; }, ButtonManager::kPressScale);
    if (silent) main.buttonManager->changeSoundEfect(button, "");
}

void GameScene::startMusicAndAdvert() {
    if (main.pro->getTutorialFlg()) {
        main.soundMaster->playBGM("BGM_MAIN");
        headerMC.setVisible(false);
        cameraBtn.setVisible(false);
        gameMC->titleCallEnd = true;
    } else {
        StageMusic::start(*main.soundMaster, stageTag);
    }
    if (main.pro->getRetryFlg()) {
        main.ad_fotter->_start();
    } else {
        main.ad_fotter->_stop();
    }
}

void GameScene::play_loop() {
    popups_->play_loop();
    if (main.adManager->isOverlayDisplayed()) {
        freeze();
        titleCall_->freeze();
        return;
    }
    stepTitleCall();
    systemStopFlg = false;
    const Press press = std::exchange(btnFlg, Press::None);
    if (press == Press::Camera && !popups_->resultStarted()) {
        popups_->openSnapshot(tiles_->snapshot(), tile());
    }
    ripples_->tapEffectLoop();
    header_->step();
    tiles_->step();
    openWaitingItem();
    if (popups_->popLoop()) {
        // The finger that carried an item is needed for the popup. Only a popup on its way out lets a press
        // through, and the press waits for it to be gone: on a button, and on an item, which the first step
        // after picks up.
        itemBar_->putBack(!popups_->anyActive());
        if (press != Press::Camera && btnFlg == Press::None) btnFlg = press;
    } else {
        stepPlay(press);
    }
}

void GameScene::freeze() {
    if (!gameMC || std::exchange(systemStopFlg, true)) return;
    gameMC->mcAllStop();
    itemBar_->putBack();
}

void GameScene::stepTitleCall() {
    if (!titleCall_->step()) return;
    gameMC->titleCallEnd = true;
    if (!main.pro->getTutorialFlg() && !popups_->resultStarted()) main.ad_fotter->_start();
}

void GameScene::stepPlay(Press press) {
    if (tiles_->playerMoving() || press == Press::Left || press == Press::Right) gameMC->resetBtnFlg();
    gameLoop();
    // A stage's wish to move gives way to a press, and waits for the next frame.
    if (press == Press::None) takeTileRequest();
    itemBar_->footerLoop();
    itemBar_->itemLoop(*gameMC, mousePoint);
    buttonLoop();
    // A drop may have given an item, which the stage's next step must not find still waiting.
    takeItemRequests();
    // An item's popup may have opened in this very frame, and what the stage started behind it would run
    // unwatched.
    const bool held = popups_->anyVisible() && (press == Press::Start || press == Press::Extra);
    if (gameEndTag == EndTag::None && !held) handle(press);
    main.pro->_loop();
}

void GameScene::gameLoop() {
    STAGE_BASE& stage = *gameMC;
    stage.play_loop();
    if (std::exchange(stage.tutorialPopFlg, false)) popups_->openTutorial();
    titleHandOver_->step(stage);
    if (std::exchange(stage.kyoseiTileStandardFlg, false)) tiles_->returnToStandard();
    tiles_->teleport(std::exchange(stage.teleportTileCheckFlg, TeleportRequest::None));
    takeItemRequests();
    takeButtonRequests();
    if (stage.endTag != EndTag::None) endPlay(std::exchange(stage.endTag, EndTag::None));
}

void GameScene::takeItemRequests() {
    if (const std::vector<int> gosei = std::exchange(gameMC->GOSEI_ARR, {}); !gosei.empty()) {
        itemBar_->itemGosei(std::span(gosei).subspan(1));
        addItem(gosei.front(), true);
    }
    for (const auto [itemNo, withPopup] : std::exchange(gameMC->itemRequests, {})) addItem(itemNo, withPopup);
}

void GameScene::addItem(int itemNo, bool withPopup) {
    if (itemNo <= 0 || !itemBar_->add(itemNo) || !withPopup) return;
    if (popups_->anyVisible() || !itemPopupsWaiting_.empty()) {
        itemPopupsWaiting_.push_back(itemNo);
    } else {
        popups_->openItem(itemNo);
    }
}

void GameScene::openWaitingItem() {
    if (itemPopupsWaiting_.empty() || popups_->anyVisible() || gameEndTag != EndTag::None) return;
    popups_->openItem(itemPopupsWaiting_.front());
    itemPopupsWaiting_.pop_front();
}

void GameScene::takeButtonRequests() {
    const auto arrows = std::exchange(gameMC->moveBtnCheckFlg, MoveButtonRequest::None);
    if (arrows == MoveButtonRequest::Show) {
        tiles_->holdArrows(false);
        tiles_->moveBtnVisibleCheck();
    } else if (arrows != MoveButtonRequest::None) {
        tiles_->holdArrows(true);
    }
    if (std::exchange(gameMC->startBtnCheckFlg, false) || arrows == MoveButtonRequest::HideWithStart) {
        tiles_->startButton().setVisible(false);
    }
    const auto bar = std::exchange(gameMC->footerCheckFlg, FooterRequest::None);
    if (bar == FooterRequest::Up) itemBar_->startFooterUp();
    if (bar == FooterRequest::Down) itemBar_->startFooterDown();
}

void GameScene::takeTileRequest() {
    switch (std::exchange(gameMC->moveTileCheckFlg, TileRequest::None)) {
        case TileRequest::Left: tiles_->move(-1, false); break;
        case TileRequest::Right: tiles_->move(1, false); break;
        case TileRequest::First: tiles_->moveToFirst(); break;
        // Tiles only ever lie side by side.
        case TileRequest::Down:
        case TileRequest::Up:
        case TileRequest::None: break;
    }
}

void GameScene::endPlay(EndTag tag) {
    gameEndTag = tag;
    main.pro->setEndFlg(nameOf(tag));
    popups_->openResult(tag);
    header_->slideOut();
}

void GameScene::buttonLoop() {
    switch (std::exchange(mouseFlg, Touch::None)) {
        case Touch::None: break;
        case Touch::Down: gameMC->tutorialTouch(); break;
        case Touch::Move: itemBar_->drag(*gameMC, mousePoint); break;
        case Touch::Up:
            // An item that nobody took says so where it was let go, unless it was put back on the bar.
            if (itemBar_->drop(*gameMC, mousePoint) && !footerMC.stageBounds().contains(mousePoint)) {
                missMC.setPosition(globalToLocal(missMarkAt(mousePoint)));
                missMC.setVisible(true);
                missMC.gotoAndPlay(1);
            }
            break;
    }
}

// The mark rises over the point where the item was let go, but never past the edges of the screen or behind
// the header or the camera button: let go beneath them, it stands lower, or beside the button.
Point GameScene::missMarkAt(Point point) const {
    const Rect header = headerMC.stageBounds();
    const Rect camera = cameraBtn.stageBounds();
    point.x = std::clamp(point.x, kMissMarkHalfWidth, Main::stageWidth - kMissMarkHalfWidth);
    point.y = std::max(point.y, header.bottom() + kMissMarkRise);
    const Rect mark{point.x - kMissMarkHalfWidth, point.y - kMissMarkRise, 2 * kMissMarkHalfWidth,
                    kMissMarkRise};
    if (mark.intersects(camera)) point.x = camera.x - kMissMarkHalfWidth;
    return point;
}

void GameScene::handle(Press press) {
    switch (press) {
        case Press::None:
        case Press::Camera: break;
        case Press::Sound: header_->toggleSound(); break;
        case Press::Menu: popups_->openMenu(); break;
        case Press::Right: tiles_->move(1, true); break;
        case Press::Left: tiles_->move(-1, true); break;
        case Press::Start: tiles_->pressStart(); break;
        case Press::Extra:
            gameMC->magireButtonCallBack();
            magireBtn.setVisible(false);
            break;
    }
}

void GameScene::_delete() {
    stopLoop();
    if (!gameMC) return;
    gameMC->_remove();
    popups_->_remove();
    Tutility::_stopAllClips(*this);
    main.myClickManager->removeEventListenerAll(*this);
}

void GameScene::_taiki() {
    stopLoop();
    main.adManager->_adStopAll();
    main.soundMaster->stopBGM();
}

void GameScene::_active() {
    if (!gameMC) return;
    startLoop();
    // The resume has restarted the effects, but the stage's belong to its own pause.
    main.soundMaster->chudanSEAll();
}

int GameScene::tile() const {
    return tiles_->current();
}

bool GameScene::isIdle() const {
    return titleCall_->over() && !popups_->anyVisible() && !tiles_->sliding() &&
           !main.adManager->isOverlayDisplayed();
}

bool GameScene::isBarUp() const {
    return itemBar_->isUp();
}

const ItemMC* GameScene::slotOf(int itemNo) const {
    return itemBar_->slotOf(itemNo);
}

}  // namespace pellimo

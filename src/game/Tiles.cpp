/*
 * Shifts the whole stage sideways so that one of its tiles fills the screen, and keeps the arrows
 * and the start button in line with that. A slide begins in tileMoveSet(), and step() carries it
 * on and does the landing work; teleport() sets the position at once instead. The tile number
 * changes when a slide begins, not when it lands. A slide begun by the player also locks the
 * stage's input until step() sees it end.
 */
#include "game/Tiles.h"

#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/Tables.h"
#include "frame/Tutility.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

constexpr double tileMoveSpeed = 0.6;
/// The space between two tiles that show different places.
constexpr double kWarpGap = 240;
/// Added to the start button's tile in the stage table, it asks for the go-forward picture.
constexpr int kGoForward = 100;

/// The stage's x while the tile is in view.
double xOf(int tile) {
    // Tile 1 stands at 0, tile 2 one stage width to the left of that, and tile 3 two.
    return (1 - tile) * Main::stageWidth;
}

}  // namespace

Tiles::Tiles(Main& main, Container& scene, STAGE_BASE& stage, int stageNo)
    : main_(main),
      stage_(stage),
      leftBtn(scene.clip("leftBtn")),
      rightBtn(scene.clip("rightBtn")),
      startBtn(scene.clip("startBtn")),
      tileMax(main._tables->getStageTile(stageNo)),
      TILE_STANDARD_NO(main._tables->getStageTileStandard(stageNo)),
      isMoveBtn(main._tables->getStageIsMoveBtn(stageNo)),
      isStartBtn(main._tables->getStageIsStartBtn(stageNo)),
      tileNowNo(stage.retryTileNo > 0 ? stage.retryTileNo : TILE_STANDARD_NO),
      slide_(tileMoveSpeed) {
    stage.raise(startBtn);
    stage.swapStartBtn();
    stage.setTileNo(tileNowNo);
    if (tileMax > 1 && tileNowNo > 1) stage.setX(xOf(tileNowNo));
    if (main._tables->getStageIsUpDownBtn(stageNo) > 0)
        stage.setUpDownBtn(scene.clip("upBtn"), scene.clip("downBtn"));
    setUpStartButton();
    // The arrows are hidden first because the check returns early for a stage without move buttons
    // and would leave them as the scene had them.
    moveBtnAllVisible(false);
    moveBtnVisibleCheck();
}

void Tiles::setUpStartButton() {
    startBtn.setVisible(isStartBtn > 0 && !stage_.getNoStartBtnFlg());
    if (isStartBtn <= 0) return;
    // A table value of 102 means tile 2 with the go-forward picture: 102 % 100 gives 2, and the
    // button is shifted one stage width to the right.
    if (isStartBtn > kGoForward) {
        startBtn.removeChildren();
        startBtn.addChild(Bitmap::centred(main_.bitmapDataMaster->getSusumuBmp()));
    }
    stage_.setStartBtn(startBtn);
    startBtn.setX(startBtn.x() - xOf(isStartBtn % kGoForward));
}

void Tiles::step() {
    if (!slide_.running()) return;
    stage_.setPosition(slide_.step());
    // The position is applied before this test, so the slide's last point reaches the stage before
    // the landing work begins.
    if (slide_.running()) return;
    moveBtnVisibleCheck();
    stage_.changeTileMoveFlg(false);
    enableStage(true);
    moving = false;
}

void Tiles::move(int direction, bool byPlayer) {
    const int tile = tileNowNo + direction;
    if (!exists(tile)) return;
    if (stage_.tileWarpMode) {
        // Both ends of the slide are the same point, so the stage changes place without travelling
        // but still lands through step(). Going right from tile 1 to 2 ends 240 units beyond the
        // tile's usual x; going left adds no gap.
        const double x = xOf(tile) - (direction > 0 ? kWarpGap : 0);
        tileMoveSet(x, x, tile);
    } else {
        tileMoveSet(xOf(tileNowNo), xOf(tile), tile);
    }
    moveBtnAllVisible(false);
    if (!byPlayer) return;
    moving = true;
    enableStage(false);
}

void Tiles::moveToFirst() {
    tileMoveSet(xOf(tileNowNo), xOf(1), 1);
    moveBtnAllVisible(false);
}

void Tiles::returnToStandard() {
    if (tileNowNo != TILE_STANDARD_NO) tileMoveSet(xOf(tileNowNo), xOf(TILE_STANDARD_NO), TILE_STANDARD_NO);
}

void Tiles::tileMoveSet(double fromX, double toX, int tile) {
    slide_.start({fromX, 0}, {toX, 0});
    tileNowNo = tile;
    stage_.changeTileMoveFlg(true);
    stage_.setTileNo(tile);
}

void Tiles::enableStage(bool enabled) {
    Tutility::toEnabled(stage_, enabled);
    Tutility::toEnabled(startBtn, enabled);
}

void Tiles::teleport(TeleportRequest request) {
    const int tile = tileNowNo + (request == TeleportRequest::Left ? -1 : 1);
    // The line above counts None as a step to the right, so it must be turned away here, before
    // any state changes.
    if (request == TeleportRequest::None || !exists(tile)) return;
    const bool withGap = request == TeleportRequest::Right240;
    if (request != TeleportRequest::Right) tile240Flg = withGap;
    tileNowNo = tile;
    // With the gap, each tile passed adds 240 units: tile 3 stands at minus two stage widths,
    // minus 480.
    stage_.setX(xOf(tile) - (withGap ? (tile - 1) * kWarpGap : 0));
}

void Tiles::pressStart() {
    if (moving) return;
    main_.soundMaster->playSE("SE_BUTTON");
    // A press that the stage does not take leaves everything as it was.
    endFlg = stage_.goToStartGame();
    if (endFlg) moveBtnAllVisible(false);
}

void Tiles::moveBtnAllVisible(bool visible) {
    leftBtn.setVisible(visible && isMoveBtn);
    rightBtn.setVisible(visible && isMoveBtn);
    if (endFlg) startBtn.setVisible(false);
}

void Tiles::holdArrows(bool held) {
    // Letting go does not bring the arrows back by itself; the next moveBtnVisibleCheck() does.
    arrowsHeld_ = held;
    if (held) moveBtnAllVisible(false);
}

void Tiles::moveBtnVisibleCheck() {
    if (endFlg || !isMoveBtn || arrowsHeld_) return;
    leftBtn.setVisible(exists(tileNowNo - 1));
    // The right arrow also stays hidden while the stage's shinkoStep equals the current tile, even
    // if there is a next one.
    rightBtn.setVisible(exists(tileNowNo + 1) && stage_.shinkoStep != tileNowNo);
}

std::shared_ptr<const BitmapData> Tiles::snapshot() {
    const bool startShown = startBtn.visible();
    startBtn.setVisible(false);
    const Point offset = snapshotOffset();
    auto picture = BitmapData::draw({Main::stageWidth, Main::stageHeight}, kWhite, stage_,
                                    Matrix::translation(offset.x, offset.y));
    // The button comes back only if it was shown before and the stage has not ruled it out.
    startBtn.setVisible(startShown && !stage_.getNoStartBtnFlg());
    return picture;
}

Point Tiles::snapshotOffset() const {
    const double x = xOf(tileNowNo);
    // The offset has to match how the stage got here: the gaps of a teleport come first, then the
    // single gap that move() adds on the way to tile 2 in warp mode, and otherwise the stage's own
    // shift.
    if (tile240Flg) return {x - (tileNowNo - 1) * kWarpGap, 0};
    if (stage_.tileWarpMode && tileNowNo == 2) return {x - kWarpGap, 0};
    return {x + stage_.selfTileMoveX, double(stage_.selfTileMoveY)};
}

}  // namespace pellimo

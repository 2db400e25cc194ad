#pragma once

#include <memory>

#include "game/EasedSlide.h"
#include "game/STAGE_BASE.h"

namespace pellimo {

class BitmapData;

/// Which of a stage's one to three screens is in view, how the stage gets from one to another, and the
/// buttons that depend on it: the two arrows and the start button.
class Tiles {
public:
    /// Puts the stage on its starting tile and gives it the scene's start button.
    Tiles(Main& main, Container& scene, STAGE_BASE& stage, int stageNo);

    int current() const { return tileNowNo; }
    bool sliding() const { return slide_.running(); }
    /// A slide that the player began is running; the stage takes no taps meanwhile.
    bool playerMoving() const { return moving; }
    MovieClip& startButton() const { return startBtn; }

    void step();
    /// One tile to the left (-1) or right (1), if there is one.
    void move(int direction, bool byPlayer);
    void moveToFirst();
    /// To the tile that the table starts the stage on.
    void returnToStandard();
    void teleport(TeleportRequest request);

    void pressStart();
    /// Both arrows at once. The start button goes too, once it has begun an ending.
    void moveBtnAllVisible(bool visible);
    /// Shows the arrows that lead somewhere, unless the stage holds them hidden.
    void moveBtnVisibleCheck();
    /// The stage hides the arrows until it lets them go, whatever slides land meanwhile.
    void holdArrows(bool held);

    /// The stage alone, as it stands on the current tile.
    std::shared_ptr<const BitmapData> snapshot();

private:
    void setUpStartButton();
    bool exists(int tile) const { return tile >= 1 && tile <= tileMax; }
    void tileMoveSet(double fromX, double toX, int tile);
    void enableStage(bool enabled);
    Point snapshotOffset() const;

    Main& main_;
    STAGE_BASE& stage_;
    MovieClip& leftBtn;
    MovieClip& rightBtn;
    MovieClip& startBtn;

    const int tileMax;
    const int TILE_STANDARD_NO;
    const bool isMoveBtn;
    const int isStartBtn;

    int tileNowNo;
    EasedSlide slide_;
    bool moving = false;
    /// The last teleport went 240 units further than the tile.
    bool tile240Flg = false;
    /// The start button has begun an ending.
    bool endFlg = false;
    bool arrowsHeld_ = false;
};

}  // namespace pellimo

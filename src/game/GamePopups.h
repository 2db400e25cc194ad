#pragma once

#include <memory>

#include "frame/PopUpManager.h"
#include "game/EndTag.h"

namespace pellimo {

class BitmapData;
class CameraPop;
class HintPop;
class ItemGetPop;
class LinePop;
class MenuPop;
class ResultPop;
class STAGE_BASE;
class SharePop;
class TutorialPop;

/// The nine popups of the game screen: which of them hold the stage still, and which opens which.
class GamePopups {
public:
    GamePopups(Main& main, Container& popDummy, STAGE_BASE& stage, int stageNo);

    /// The step that every frame begins with.
    void play_loop() { popupManager.play_loop(); }
    /// Serves the popup that is up. True when it holds the stage, as all but the tutorial card do.
    bool popLoop();
    bool anyVisible() const;
    /// Whether one is opening or open, and so takes the taps; a popup on its way out lets them through.
    bool anyActive() const;
    /// The result's animation has begun.
    bool resultStarted() const;

    // The first three pause the stage.
    void openMenu();
    void openItem(int itemNo);
    void openSnapshot(std::shared_ptr<const BitmapData> photo, int tileNo);
    void openTutorial();
    void openResult(EndTag tag);

    void _remove();

private:
    void serveMenu();
    void serveResult();
    void openFromResult();
    void serveTutorial();

    Main& main_;
    Container& popDummy;
    STAGE_BASE& stage_;
    const int stageNo_;

    PopUpManager popupManager;
    MenuPop& menuPop;
    ItemGetPop& itemGetPop;
    HintPop& hintPop;
    ResultPop& resultPop;
    SharePop& sharePop;
    CameraPop& cameraPop;
    LinePop& linePop;
    TutorialPop& tutorialPop;

    EndTag endTag_ = EndTag::None;
    /// Frames for which the stage's ending plays on before the result's animation starts.
    int endDelayFlg = 0;
};

}  // namespace pellimo

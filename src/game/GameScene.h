#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "frame/IFScene.h"
#include "game/EndTag.h"

namespace pellimo {

class GameHeader;
class GamePopups;
class ItemBar;
class ItemMC;
class STAGE_BASE;
class TapRipples;
class Tiles;
class TitleCall;
class TitleHandOver;

/// The screen on which the selected stage is played, built anew for every play. Each frame it steps the
/// popups, the stage and its own parts in a fixed order, and carries out what the stage asks for.
class GameScene : public IFScene {
public:
    /// Gives null for a tag that has no stage.
    using StageFactory = std::function<std::shared_ptr<STAGE_BASE>(Main&, std::string_view tag)>;

    /// Takes its stage from the stage registry.
    explicit GameScene(Main& main);
    GameScene(Main& main, StageFactory createStage);
    ~GameScene() override;

    void _start() override;
    void play_loop() override;
    void _remove() override { stopLoop(); }
    void _delete() override;
    void _taiki() override;
    void _chudan() override { freeze(); }
    void _active() override;

    // For whoever plays the game from outside. All but the first need a stage.

    /// Null before `_start`, and when the selected stage has no class.
    STAGE_BASE* stage() const { return gameMC.get(); }
    /// The tile in view, or being slid to.
    int tile() const;
    /// The title call is over, and no popup or advert is up and no tile slides.
    bool isIdle() const;
    /// The item bar stands still at the top, and so takes presses.
    bool isBarUp() const;
    /// The slot of the bar that holds the item; null when none does.
    const ItemMC* slotOf(int itemNo) const;
    /// `None` until the play has ended.
    EndTag endTag() const { return gameEndTag; }

private:
    enum class Press { None, Sound, Menu, Camera, Right, Left, Start, Extra };
    enum class Touch { None, Down, Up, Move };

    void startStage();
    void createParts();
    void listenToPointer();
    void setUpButtons();
    void addButton(Container& button, Press press, bool silent = false);
    void startMusicAndAdvert();

    void freeze();
    void stepTitleCall();
    void stepPlay(Press press);
    void gameLoop();
    void takeItemRequests();
    void takeButtonRequests();
    void takeTileRequest();
    void addItem(int itemNo, bool withPopup);
    /// Opens the popup of the next item that joined the bar while another popup was up.
    void openWaitingItem();
    void endPlay(EndTag tag);
    void buttonLoop();
    Point missMarkAt(Point point) const;
    void handle(Press press);

    StageFactory createStage_;
    int selectStageNo = 0;
    std::string stageTag;
    EndTag gameEndTag = EndTag::None;
    std::deque<int> itemPopupsWaiting_;

    MovieClip& headerMC = clip("headerMC");
    MovieClip& footerMC = clip("footerMC");
    MovieClip& cameraBtn = clip("_cameraBtn");
    MovieClip& missMC = clip("missMC");
    MovieClip& magireBtn = headerMC.clip("magireBtn");
    std::shared_ptr<STAGE_BASE> gameMC;
    std::unique_ptr<GamePopups> popups_;
    std::unique_ptr<GameHeader> header_;
    std::unique_ptr<TitleCall> titleCall_;
    std::unique_ptr<Tiles> tiles_;
    std::unique_ptr<ItemBar> itemBar_;
    std::unique_ptr<TapRipples> ripples_;
    std::unique_ptr<TitleHandOver> titleHandOver_;

    Press btnFlg = Press::None;
    Touch mouseFlg = Touch::None;
    /// Where a carried item belongs: a little above the finger, which would hide it.
    Point mousePoint;
    /// Frozen by an advert or a suspension, with the stage already paused.
    bool systemStopFlg = false;
};

}  // namespace pellimo

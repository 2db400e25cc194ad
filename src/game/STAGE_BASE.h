#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/EndTag.h"
#include "platform/display/MovieClip.h"

namespace pellimo {

class ItemMC;
class Main;

/// How far the first play has got in handing the screen over to the title.
enum class TutorialStat { None, PrepareTitle, FadeInTitle, RunTitle };
enum class TileRequest { None, Left, Right, Down, Up, First };
enum class TeleportRequest { None, Left, Right, Right240 };
enum class MoveButtonRequest { None, Hide, HideWithStart, Show };
enum class FooterRequest { None, Up, Down };

/// The base of every stage: the scene drawn as the symbol "STAGE_" + tag, and the steps that drive it.
///
/// A stage never calls the game scene. It leaves requests in the public fields below, which the scene
/// carries out and clears right after `play_loop`; the scene in turn calls the hooks.
class STAGE_BASE : public MovieClip {
public:
    static constexpr int STEP_END = 0;
    /// The idle step, in which every stage begins and, as a rule, the only one that takes taps and drops.
    static constexpr int STEP_TAIKI = 1;

    STAGE_BASE(Main& main, std::string_view tag);

    // Hooks.

    /// The one-time set-up, before the scene has handed anything over.
    virtual void _start() = 0;
    /// One step; the scene leaves it out while a popup or an advert is up.
    virtual void play_loop() { itemGetCloseFlg = 0; }
    /// The item popup of item `no` is being closed.
    virtual void callBackItemGet(int no) { itemGetCloseFlg = no; }
    /// A carried item was let go; true when the stage has used it up.
    virtual bool hitCheck(const ItemMC& /*item*/) { return false; }
    /// The start button was pressed; true when that begins an ending.
    virtual bool goToStartGame() { return false; }
    virtual void cameraCallBackFunction() {}
    /// The screen was pressed, or an item picked up or moved.
    virtual void tutorialTouch() {}
    virtual void _remove();
    /// The start button has become a child of the stage.
    virtual void swapStartBtn() {}
    /// Forgets a tap that the stage has not taken yet.
    virtual void resetBtnFlg() { buttonFlg = 0; }
    /// The result picture has come up (stage TV only).
    virtual void resultDisp() {}
    /// The header's extra button was pressed (stage SYUKUDAI only).
    virtual void magireButtonCallBack() {}

    // What the scene hands over.

    void setMagireButton(MovieClip& button) { magireButton = &button; }
    void setHeaderFooter(MovieClip& header, MovieClip& footer);
    void setUpDownBtn(MovieClip& up, MovieClip& down);
    void setStartBtn(MovieClip& button);
    void setTileNo(int no) { tileNowNo = no; }
    void changeTileMoveFlg(bool sliding) { tileMoveFlg = sliding; }

    /// Pauses the sound effects and the registered clips until the stage calls `mcMove`.
    void mcAllStop();
    void changeAnimStat(int step);
    int step() const { return animStat; }
    bool getNoStartBtnFlg() const { return noStartBtnFlg; }

    Main& main;

    // Requests, in the order in which the scene reads them; only a tile move waits for the end.

    bool tutorialPopFlg = false;
    TutorialStat tutorialStat = TutorialStat::None;
    /// Slide back to the stage's first tile.
    bool kyoseiTileStandardFlg = false;
    TileRequest moveTileCheckFlg = TileRequest::None;
    TeleportRequest teleportTileCheckFlg = TeleportRequest::None;
    /// A combination: the resulting item, then its parts.
    std::vector<int> GOSEI_ARR;
    /// An item that joins the bar, with its popup or silently.
    struct ItemRequest {
        int itemNo;
        bool withPopup;
        bool operator==(const ItemRequest&) const = default;
    };
    /// The items that `getItem` and `getNoPopItem` have asked for, in that order. All of them are carried
    /// out, however many come in one frame.
    std::vector<ItemRequest> itemRequests;
    MoveButtonRequest moveBtnCheckFlg = MoveButtonRequest::None;
    /// Hide the start button.
    bool startBtnCheckFlg = false;
    FooterRequest footerCheckFlg = FooterRequest::None;
    EndTag endTag = EndTag::None;

    // Written by the scene.

    bool titleCallEnd = false;
    /// The tutorial card has been confirmed and is gone; the stage clears it.
    bool tutorialStartFlg = false;

    // Read by the scene.

    /// Above 0: the tile that the play starts on. Read once, after `_start`.
    int retryTileNo = 0;
    /// The tile on which the right arrow stays hidden.
    int shinkoStep = -1;
    /// The arrows jump instead of sliding, and tiles after the first lie 240 units further right.
    bool tileWarpMode = false;
    /// How far the stage has moved itself from its tile, so that a snapshot shows what is on screen.
    int selfTileMoveX = 0;
    int selfTileMoveY = 0;
    bool noStartBtnFlg = false;

    /// The intro has been started, or skipped.
    bool playStartAnim = false;

protected:
    /// The stage's x on its first two tiles.
    static constexpr double TILE_LEFT_X = 0;
    static constexpr double TILE_RIGHT_X = -640;

    /// The cues that every stage knows: the fanfare, and silence for all effects.
    static constexpr std::string_view kClearCue = "SE_CLEAR";
    static constexpr std::string_view kStopCue = "SE_STOP";

    /// Plays what a frame label cues. Stages add their own cues and call this one first.
    virtual void soundContorol(std::string_view label);

    /// Starts the record of which of the items 1 to `count` the player has had.
    void initItemArr(int count);
    void getItem(int no);
    void getNoPopItem(int no);
    bool getHaveItem(int no) const;

    void gotoResult(EndTag tag);

    void moveBtnVisible(bool visible);
    /// Hides the arrows and the start button.
    void hideMoveAndStartBtn() { moveBtnCheckFlg = MoveButtonRequest::HideWithStart; }
    void checkFooterUp() { footerCheckFlg = FooterRequest::Up; }
    /// Clears the screen for an ending: the item bar goes down and the arrows go.
    void endFooterDown();

    void moveTileLeft() { moveTileCheckFlg = TileRequest::Left; }
    void moveTileRight() { moveTileCheckFlg = TileRequest::Right; }
    void moveTileDown() { moveTileCheckFlg = TileRequest::Down; }
    void moveTileUp() { moveTileCheckFlg = TileRequest::Up; }
    void moveTileFirst() { moveTileCheckFlg = TileRequest::First; }
    void moveTeleportTileLeft() { teleportTileCheckFlg = TeleportRequest::Left; }
    void moveTeleportTileRight() { teleportTileCheckFlg = TeleportRequest::Right; }
    void moveTeleportTileRight240() { teleportTileCheckFlg = TeleportRequest::Right240; }

    void changeNoStartBtnFlg(bool none) { noStartBtnFlg = none; }
    /// Lowers the start button when it is handed over, so it belongs in the constructor or `_start`.
    void posChangeStartBtn(double dy) { startBtnOffsetY_ = dy; }
    // These do nothing until the scene has handed over a start button, which is after `_start`.
    void startBtnVisible(bool visible);
    void startBtnEnabled(bool enabled);
    void startBtnPosX(double dx);
    void startBtnPosY(double dy);
    bool getStartBtnVisible() const { return startBtn_ && startBtn_->visible(); }

    /// Has pauses reach the clip and everything in it. It replaces an earlier clip of the same name.
    void pushAnimMC(MovieClip& clip) { ANIM_MC_ARR[clip.name()] = clip; }
    /// Resumes what `mcAllStop` paused.
    void mcMove();
    /// Whether the clips are paused, and have stood still since this frame of the display.
    bool pausedSince(std::int64_t frame) const { return allStopFlg && pausedInFrame_ <= frame; }
    static void mcStop(MovieClip& clip, int frame) { clip.gotoAndStop(frame); }
    static void mcStop(MovieClip& clip, std::string_view label) { clip.gotoAndStop(label); }
    static bool checkLastFrame(const MovieClip& clip) { return clip.onLastFrame(); }

    /// A stage that shakes calls both on every step for as long as the shaking lasts.
    void startShakeScreen();
    void zikoAnim();
    /// Ends a shake at once, with the stage back where the shake found it.
    void stopShakeScreen();

    int animStat = STEP_TAIKI;
    int oldAnimStat = STEP_TAIKI;
    /// The code of the last tap; pointer handlers write it and `play_loop` takes it.
    int buttonFlg = 0;
    /// Free for the stage's waits.
    int delayCnt = 0;
    int tileNowNo = 1;
    bool tileMoveFlg = false;
    /// The item whose popup has just been confirmed; 0 for none.
    int itemGetCloseFlg = 0;
    MovieClip* magireButton = nullptr;
    MovieClip* upButton = nullptr;
    MovieClip* downButton = nullptr;
    MovieClip* headerMC = nullptr;
    MovieClip* footerMC = nullptr;

private:
    void pause(MovieClip& clip);
    void markHad(int no);

    std::vector<bool> ITEM_GET_ARR;
    std::map<std::string, Weak<MovieClip>> ANIM_MC_ARR;
    std::vector<Weak<MovieClip>> MOVE_ANIM_MC_ARR;
    bool allStopFlg = false;
    std::int64_t pausedInFrame_ = 0;

    MovieClip* startBtn_ = nullptr;
    double startBtnOffsetY_ = 0;

    bool shaking_ = false;
    std::size_t shakeStep_ = 0;
    Point shakeOrigin_;
};

}  // namespace pellimo

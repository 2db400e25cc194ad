#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 19. The boy wants to play on the console under the television. The controller is shut in the
/// television stand, the plug lies beside the socket, and the console holds the zombie game. The cooking game
/// lies under the donut plate, and the adventure game is zipped into the back of a stuffed rabbit. The start
/// button plays whichever disc is in the console.
class STAGE_GAME final : public ComicStage {
public:
    explicit STAGE_GAME(Main& main);

    void _start() override;
    /// Only while the console holds a disc, is plugged in and the boy holds his controller. The button is
    /// greyed otherwise, but a press can still come in the frame of the tap that takes the disc out or pulls
    /// the plug.
    bool takesStart() const override { return animStat == STEP_TAIKI && canPlay(); }

private:
    enum Step { STEP_START = 2, STEP_CLEAR, STEP_BAD_ZOMBIE, STEP_BAD_COOK };
    enum Item { ITEM_NO_DISC_COOK = 1, ITEM_NO_CONTROLLER, ITEM_NO_DISC_ZOMBIE, ITEM_NO_DISC_BOUKEN };
    enum Sticker { kTooScary = 1, kCookedBrother, kAdventureBegins };
    /// What the console holds.
    enum Content { IN_BLANK, IN_ZOMBIE, IN_COOK, IN_BOUKEN };

    /// A disc: the item it is in the bar, and the name of its picture in the open console and of its game on
    /// the television.
    struct Disc {
        Item item;
        Content content;
        std::string_view name;
    };
    static constexpr Disc kDiscs[] = {
        {ITEM_NO_DISC_ZOMBIE, IN_ZOMBIE, "_zombie"},
        {ITEM_NO_DISC_COOK, IN_COOK, "_cook"},
        {ITEM_NO_DISC_BOUKEN, IN_BOUKEN, "_bouken"},
    };
    static const Disc* discOf(Content content);

    void startPlayMC() override { playAll(hiFirstMC, hukidashiConMC); }
    void playStep() override;
    bool startPressed() override;

    void onCode();
    void onCurtain();
    void onCurtainClose();
    void onController();
    void onUsagi();
    void onDonut();
    void onTobira();
    void onTobiraClose();
    void onGame();
    void onGameDisc();
    void giveController();
    void insertDisc(const Disc& disc);

    void introPlays();
    /// Shows the start button once the boy holds his controller with the console plugged in, and greys it
    /// while a press would be refused.
    void readyStartButton();
    void zombieGame();
    void cookingGame();
    void adventureGame();

    void openLid();
    void closeLid();
    void openStand();
    void closeStand();
    void takeController();
    /// The controller, in the stand or not, with the area that takes it through the open curtain.
    void hideController();

    bool canPlay() const;
    bool holdsController() const {
        return hiGetControllerMC.visible() && hiGetControllerMC.currentLabel() == "standby";
    }
    bool pluggedIn() const { return gameCodeMC.currentFrame() == kPluggedIn; }
    bool lidOpen() const { return gameOpenMC.visible(); }
    bool standOpen() const { return standAke.visible(); }
    MovieClip& discInLid(const Disc& disc) { return gameOpenMC.clip("_in").clip(disc.name); }

    static constexpr int kUnplugged = 1;
    static constexpr int kPluggedIn = 2;

    MovieClip& hiFirstMC = actor("_hiFirstMC", Still);
    MovieClip& hukidashiConMC = actor("_hukidashiConMC", Still);
    MovieClip& hiGetControllerMC = actor("_hiGetControllerMC", Hidden);
    MovieClip& hiBadZombieMC = actor("_hiBadZombieMC", Hidden);
    MovieClip& fatherBadMC = actor("_fatherBadMC", Hidden);
    MovieClip& hiBadCookMC = actor("_hiBadCookMC", Hidden);
    MovieClip& maBadCookMC = actor("_maBadCookMC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& maFirstMC = actor("_maFirstMC", Still);
    MovieClip& tvFirstMC = actor("_tvFirstMC", Still);
    MovieClip& tvGameMC = actor("_tvGameMC", Hidden);
    MovieClip& tvDaiMC = actor("_tvDaiMC", Still);
    MovieClip& controllerMC = actor("_controllerMC", Hidden);
    MovieClip& gameBaseMC = actor("_gameBaseMC", Still);
    MovieClip& gameOpenMC = actor("_gameOpenMC", Hidden);
    MovieClip& gameCodeMC = actor("_gameCodeMC", Still);
    MovieClip& curtainMC = actor("_curtainMC", Still);
    MovieClip& usagiMC = actor("_usagiMC", Still);
    MovieClip& donutMC = actor("_donutMC", Still);

    MovieClip& kidou = tvFirstMC.clip("_kidou");
    MovieClip& standShime = tvDaiMC.clip("_shime");
    MovieClip& standAke = tvDaiMC.clip("_ake");

    MovieClip& codeHitAreaMC = clip("_codeHitAreaMC");
    MovieClip& curtainHitAreaMC = clip("_curtainHitAreaMC");
    MovieClip& curtainCloseHitAreaMC = hiddenClip("_curtainCloseHitAreaMC");
    MovieClip& controllerHitAreaMC = hiddenClip("_controllerHitAreaMC");
    MovieClip& usagiHitAreaMC = clip("_usagiHitAreaMC");
    MovieClip& donutHitAreaMC = clip("_donutHitAreaMC");
    MovieClip& tobiraHitAreaMC = clip("_tobiraHitAreaMC");
    MovieClip& tobiraCloseHitAreaMC = hiddenClip("_tobiraCloseHitAreaMC");
    MovieClip& gameHitAreaMC = clip("_gameHitAreaMC");
    MovieClip& gameDiscHitAreaMC = hiddenClip("_gameDiscHitAreaMC");
    MovieClip& hiHitAreaMC = clip("_hiHitAreaMC");

    Content inGameIdx = IN_ZOMBIE;
    bool getControllerFlg = false;
    /// The start button may show; once set, for the rest of the play.
    bool dispStartBtnFlg = false;
    /// Steps counted on the last picture of the clear.
    int endCount = 0;
};

}  // namespace pellimo

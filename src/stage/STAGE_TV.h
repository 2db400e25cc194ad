#pragma once

#include "stage/ComicStage.h"
#include "stage/TutorialGuide.h"

namespace pellimo {

/// Stage 1. The boy and his sister are stuck with the news, because the remote control is under two
/// cushions. The very first play of it is the tutorial, and ends on the title screen.
class STAGE_TV final : public ComicStage {
public:
    explicit STAGE_TV(Main& main);

    void _start() override;
    bool takesTaps() const override { return animStat == STEP_TAIKI && !guide_.bandComingIn(); }
    void missed(const ItemMC& item) override;
    void tutorialTouch() override { guide_.touch(); }
    void resultDisp() override;

private:
    enum Step {
        STEP_START = 2,
        STEP_CLEAR,
        STEP_TUTORIAL_END,
        STEP_OPEN_POP,
        STEP_TUTO_CUSHION1,
        STEP_TUTO_CUSHION2
    };
    enum Item { ITEM_NO_REMOCON = 1 };
    enum Sticker { kHeroTime = 1 };
    enum class Programme { News, Baseball, Hero };

    /// The path of a part of the room, which the intro moves as a whole.
    static std::string room(std::string_view name) { return "_haikeiAnimMC.animMC." + std::string(name); }

    void startPlayMC() override { haikeiAnimMC.play(); }
    void playStep() override;

    void onLeftTana() { toggleDoor("hidari"); }
    void onRightTana() { toggleDoor("migi"); }
    void onCussion1() { onCushion(1); }
    void onCussion2() { onCushion(2); }
    void toggleDoor(const std::string& side);
    void onCushion(int cushion);
    void moveCushion(int cushion);
    void onRemocon();
    void giveRemoteToBoy();
    /// The remote was offered to something else.

    void endIntro();
    void awaitTutorialCard();
    void fingerPushes(int cushion);
    void watchTelevision();
    void changeChannel();
    void sendMotherIn();
    void motherSeesThem();
    void handOverToTitle();

    MovieClip& haikeiAnimMC = actor("_haikeiAnimMC", Still, Input::On);
    MovieClip& hiFirstMC = actor(room("_hiFirstMC"), Playing);
    MovieClip& hiOhMC = actor(room("_hiOhMC"), Hidden);
    MovieClip& hiRemoconGetMC = actor(room("_hiRemoconGetMC"), Hidden);
    MovieClip& hiNikkoriMC = actor(room("_hiNikkoriMC"), Hidden);
    MovieClip& maFirstMC = actor(room("_maFirstMC"), Playing);
    MovieClip& maRemoconGetMC = actor(room("_maRemoconGetMC"), Hidden);
    MovieClip& maNikkoriMC = actor(room("_maNikkoriMC"), Hidden);
    MovieClip& clearMC = actor(room("_clearMC"), Hidden);
    MovieClip& motherClearMC = actor(room("_motherClearMC"), Hidden);
    MovieClip& cushion1MC = actor(room("_cushion1MC"), Still);
    MovieClip& cushion2MC = actor(room("_cushion2MC"), Still, Input::On);
    MovieClip& remoconMC = actor(room("_remoconMC"), Still, Input::On);
    MovieClip& tanaTVMC = actor(room("_tanaTVMC"), Still);
    MovieClip& newsMC = actor(room("_newsMC"), Playing);
    MovieClip& yakyuMC = actor(room("_yakyuMC"), Hidden);
    MovieClip& heroMC = actor(room("_heroMC"), Hidden);
    MovieClip& tutorialFingerPush1MC = actor(room("_tutorialFingerPush1MC"), Hidden);
    MovieClip& cushion1HitAreaMC = clip(room("_cushion1HitAreaMC"));
    MovieClip& cushion2HitAreaMC = hiddenClip(room("_cushion2HitAreaMC"));
    MovieClip& rimoconHitAreaMC = hiddenClip(room("_rimoconHitAreaMC"));

    /// Taken at the start, because finishing the tutorial changes the answer.
    const bool isTutorial_;
    TutorialGuide guide_;
    Programme bangumiStep = Programme::News;
    /// Steps that found the cheering children on their last frame.
    int gokigenCount = 0;
};

}  // namespace pellimo

#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 24. In the night the boy must go to the toilet, down a corridor of three rooms' length, and every
/// room has its ghost. He only goes forward when he is told to: a dark corridor wants its light, the
/// storeroom's door wants locking with the key from the picture, and the toilet wants its light and a flush.
/// His mother is up as well, groping for her glasses, and without them she is the worst fright of all.
class STAGE_TOIRE final : public ComicStage {
public:
    explicit STAGE_TOIRE(Main& main);

    void _start() override;
    /// The go-forward button also takes a press while the locked door's knob rattles.
    bool takesStart() const override;

private:
    enum Step {
        STEP_START = 2,
        STEP_BAD_FIRST,
        STEP_BAD_SECOND,
        STEP_BAD_FINAL_GHOST,
        STEP_BAD_FINAL_GHOST_2,
        STEP_BAD_FINAL_MOTHER,
        STEP_CLEAR,
        STEP_FIRST_TUKA,
        STEP_SECOND_TUKA,
        STEP_FIRST_LIGHT_ON,
        STEP_DOOR_GACHA = 13,
        STEP_LOCK,
        STEP_LOCK_AITERU,
        STEP_NAGARERU,
        STEP_MEGANE_MAMA,
        STEP_MEGANE_GHOST,
    };
    enum Item { ITEM_NO_MEGANE = 1, ITEM_NO_KAGI };
    enum Sticker { kDarkCorridor = 1, kHandAtTheDoor, kToiletGhost, kMotherWithoutGlasses, kAllByHimself };
    /// The tile that the boy and the go-forward button are on.
    enum Tile { kFirstTile = 1, kSecondTile, kLastTile };

    void startPlayMC() override;
    bool startPressed() override;
    void playStep() override;

    void registerTaps();
    void registerDrops();
    void skipIntro();

    // The player.
    void onDenkiFirst();
    void onTobira();
    void onDenkiLast();
    void onNagasu();
    void closeDoor();
    void lockOpenDoor();
    void turnKey();
    void giveGlassesToMother();
    void giveGlassesToGhost();

    // Going forward.
    void passFirstTile();
    void passSecondTile();
    void walkIntoDark();
    void walkPastDoor();
    void walkIntoToilet(Step step);
    void walkToGhost(Step step);

    // The steps.
    void introduce();
    void firstLightComesOn();
    void boyCrossesFirstTile();
    void boyCrossesSecondTile();
    void knobRattles();
    void waitBeforeLocking();
    void keyTurns();
    void ghostIsFlushed();
    void motherPutsGlassesOn();
    void ghostTakesGlasses();
    void ghostInTheDark();
    void handAtTheDoor();
    void ghostInTheToilet(MovieClip& jumpingOut);
    void boyComesBack(MovieClip& comingBack);
    void motherFrightensBoy();
    void boyIsDone();

    /// A sequence that the go-forward button and the arrows must wait for.
    void holdButtons();
    /// Back to idle, with the go-forward button and the arrows that the tile allows.
    void backToIdle();
    /// The ghost has jumped out at the boy in `jumpingOut`: he starts, and cries until the play ends.
    void boyIsFrightened(const MovieClip& jumpingOut, MovieClip& walk, MovieClip& startled, MovieClip& crying,
                         Sticker sticker);
    /// The toilet door closes behind the boy, the toilet flushes, and he comes out in `comingBack`. True
    /// while that is still under way.
    bool toiletIsUsed(MovieClip& comingBack);
    bool doorIsOpen() const { return doorMC.visible(); }

    // The intro.
    MovieClip& firstAnimMC = actor("_firstAnimMC", Still);

    // Tile 1: the dark corridor by the boy's room.
    MovieClip& haikeiFirstLightMC = actor("_haikeiFirstLightMC", Hidden);
    MovieClip& lightButtonFirstMC = actor("_lightButtonFirstMC", Still);
    MovieClip& ghostFirstMC = actor("_ghostFirstMC", Playing);
    MovieClip& ghostFirstKieruMC = actor("_ghostFirstKieruMC", Hidden);
    MovieClip& ghostFirstBaaMC = actor("_ghostFirstBaaMC", Hidden);
    MovieClip& hiFirstTaikiMC = actor("_hiFirstTaikiMC", Still);
    MovieClip& hiFirstBadWalkMC = actor("_hiFirstBadWalkMC", Hidden);
    MovieClip& hiFirstBadBikkuriMC = actor("_hiFirstBadBikkuriMC", Hidden);
    MovieClip& hiFirstBadNakiMC = actor("_hiFirstBadNakiMC", Hidden);
    MovieClip& hiFirstTukaMC = actor("_hiFirstTukaMC", Hidden);

    // Tile 2: the storeroom's door, the picture with the key and the chest with the glasses.
    MovieClip& doorMC = clip("_doorMC");
    MovieClip& doorCloseMC = hiddenClip("_doorCloseMC");
    MovieClip& doorNobuMC = actor("_doorNobuMC", Hidden);
    MovieClip& doorNobuGachaMC = actor("_doorNobuGachaMC", Hidden);
    MovieClip& kagiMC = actor("_kagiMC", Hidden);
    MovieClip& kagiKaraMC = actor("_kagiKaraMC", Hidden);
    MovieClip& ghostSecondHandMC = actor("_ghostSecondHandMC", Hidden);
    MovieClip& hiSecondTukaMC = actor("_hiSecondTukaMC", Hidden);
    MovieClip& hiSecondBadWalkMC = actor("_hiSecondBadWalkMC", Hidden);
    MovieClip& hiSecondBad1MC = actor("_hiSecondBad1MC", Hidden);
    MovieClip& hiSecondBad2MC = actor("_hiSecondBad2MC", Hidden);
    MovieClip& imageMC = clip("_imageMC");
    MovieClip& chestMC = clip("_chestMC");

    // Tile 3: the toilet, and the mother.
    MovieClip& haikeiLastLightMC = actor("_haikeiLastLightMC", Hidden);
    MovieClip& lightButtonLastMC = actor("_lightButtonLastMC", Still);
    MovieClip& toireMC = actor("_toireMC", Hidden);
    MovieClip& toireLeverMC = actor("_toireLeverMC", Hidden);
    MovieClip& doorLastMC = actor("_doorLastMC", Still);
    MovieClip& ghostLastMC = actor("_ghostLastMC", Hidden);
    MovieClip& ghostLastJaaMC = actor("_ghostLastJaaMC", Hidden);
    MovieClip& ghostLastMeganeMC = actor("_ghostLastMeganeMC", Hidden);
    MovieClip& ghostLastMeganeKieruMC = actor("_ghostLastMeganeKieruMC", Hidden);
    MovieClip& ghostLastBaaMC = actor("_ghostLastBaaMC", Hidden);
    MovieClip& ghostGrasanLastBaaMC = actor("_ghostGrasanLastBaaMC", Hidden);
    MovieClip& motherFirstMC = actor("_motherFirstMC", Hidden);
    MovieClip& motherMeganeMC = actor("_motherMeganeMC", Hidden);
    MovieClip& motherHomeruMC = actor("_motherHomeruMC", Hidden);
    MovieClip& motherBikkuriMC = actor("_motherBikkuriMC", Hidden);
    MovieClip& motherMeganeBikkuriMC = actor("_motherMeganeBikkuriMC", Hidden);
    MovieClip& motherBadMC = actor("_motherBadMC", Hidden);
    MovieClip& hiLastWalkMC = actor("_hiLastWalkMC", Hidden);
    MovieClip& hiLastBadWalkMC = actor("_hiLastBadWalkMC", Hidden);
    MovieClip& hiLastBadReturnMC = actor("_hiLastBadReturnMC", Hidden);
    MovieClip& hiLastClearReturnMC = actor("_hiLastClearReturnMC", Hidden);
    MovieClip& hiLastBadBikkuriMC = actor("_hiLastBadBikkuriMC", Hidden);
    MovieClip& hiLastBadNakiMC = actor("_hiLastBadNakiMC", Hidden);
    MovieClip& hiLastBadMotherBikkuriMC = actor("_hiLastBadMotherBikkuriMC", Hidden);
    MovieClip& hiLastBadMotherNakiMC = actor("_hiLastBadMotherNakiMC", Hidden);

    MovieClip& denkiFirstHitAreaMC = clip("_denkiFirstHitAreaMC");
    MovieClip& kagiHitAreaMC = clip("_kagiHitAreaMC");
    MovieClip& tobiraHitAreaMC = clip("_tobiraHitAreaMC");
    MovieClip& meganeHitAreaMC = clip("_meganeHitAreaMC");
    MovieClip& denkiLastHitAreaMC = clip("_denkiLastHitAreaMC");
    MovieClip& nagasuHitAreaMC = hiddenClip("_nagasuHitAreaMC");
    MovieClip& ghostLastHitAreaMC = hiddenClip("_ghostLastHitAreaMC");
    MovieClip& motherHitAreaMC = clip("_motherHitAreaMC");

    MovieClip& ghostFirstIn = ghostFirstMC.clip("_in");
    MovieClip& kagi = imageMC.clip("kagi");
    MovieClip& megane = chestMC.clip("megane");
    MovieClip& motherWish = motherFirstMC.clip("_wish");

    /// The key has turned in the storeroom's door. Nothing unlocks it again.
    bool lockTobira = false;
};

}  // namespace pellimo

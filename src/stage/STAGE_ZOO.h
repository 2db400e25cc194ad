#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 3. The lion will not wake up. But a lion is only a big cat: a sound pole, a rope and the wig of
/// the man on the bench make a toy that he cannot resist. Open his door, and he goes home instead.
class STAGE_ZOO final : public ComicStage {
public:
    explicit STAGE_ZOO(Main& main);

    void _start() override;
    /// Makes a toy as soon as the parts of one have been found.
    void callBackItemGet(int no) override;

private:
    enum Step {
        STEP_KATSURA_GET = 2,
        STEP_KATSURA_BAD,
        STEP_LION_BAD_KAERU_1,
        STEP_LION_BAD_KAERU_2,
        STEP_LION_BAD_KAERU_3,
        STEP_LION_BAD_KAERU_4,
        STEP_LION_BAD_ORERU,
        STEP_LION_CLEAR,
        STEP_BUNBUN,
    };
    enum Item {
        ITEM_NO_KATSURA = 1,
        ITEM_NO_ROPE,
        ITEM_NO_POLE_1,
        ITEM_NO_POLE_2,
        ITEM_NO_OMOCHA,
        ITEM_NO_OMOCHA_BORO,
    };
    enum Sticker { kCaughtInWig = 1, kLionWentHome, kToySnapped, kLionPlays };

    void playStep() override;

    void onKatsura();
    void onRope();
    void onPole();
    void onBadPole();
    void onDoor();

    void swing(Item item, MovieClip& swinging);
    void putWigOn();
    void waveShabbyToy();
    void waveToy();

    void wigComesOff();
    void boySwings();
    void manWantsWigBack();
    void doorOpens();
    void lionGoesHome();
    void cutBackToChildren();
    void childrenFindCageEmpty();
    void toySnaps();
    void lionPlays();

    void shockChildren(MovieClip& boyBefore, MovieClip& boyShocked);
    void endAfterShock(MovieClip& boyShocked, Sticker sticker);

    MovieClip& hiFirstMC = actor("_hiFirstMC", Playing, Input::On);
    MovieClip& hiBadKatsuraMC = actor("_hiBadKatsuraMC", Hidden);
    MovieClip& hiBadShockMC = actor("_hiBadShockMC", Hidden);
    MovieClip& hiBadShockKatsuraMC = actor("_hiBadShockKatsuraMC", Hidden);
    MovieClip& hiBadMoveMC = actor("_hiBadMoveMC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& hiPole1MC = actor("_hiPole1MC", Hidden);
    MovieClip& hiPole2MC = actor("_hiPole2MC", Hidden);
    MovieClip& hiRopeMC = actor("_hiRopeMC", Hidden);
    MovieClip& maFirstMC = actor("_maFirstMC", Playing, Input::On);
    MovieClip& maBadShockMC = actor("_maBadShockMC", Hidden);
    MovieClip& maClearMC = actor("_maClearMC", Hidden);
    MovieClip& lionFirstMC = actor("_lionFirstMC", Playing, Input::On);
    MovieClip& lionBadMoveMC = actor("_lionBadMoveMC", Hidden);
    MovieClip& lionClear1MC = actor("_lionClear1MC", Hidden);
    MovieClip& lionClear2MC = actor("_lionClear2MC", Hidden);
    MovieClip& ojisanFirstMC = actor("_ojisanFirstMC", Still, Input::On);
    MovieClip& ojisanBadMC = actor("_ojisanBadMC", Hidden);
    MovieClip& mobuFirstMC = actor("_mobuFirstMC", Playing, Input::On);
    MovieClip& mobuClearMC = actor("_mobuClearMC", Hidden);
    MovieClip& clearOmochaMoveMC = actor("_clearOmochaMoveMC", Hidden);
    MovieClip& badOmochaMoveMC = actor("_badOmochaMoveMC", Hidden);
    MovieClip& doorMC = clip("_doorMC");
    MovieClip& coneMC = clip("_coneMC");
    MovieClip& ropeMC = clip("_ropeMC");
    MovieClip& badPoleMC = clip("_badPoleMC");
    MovieClip& katsuraHitAreaMC = clip("_katsuraHitAreaMC");
    MovieClip& ropeHitAreaMC = clip("_ropeHitAreaMC");
    MovieClip& poleHitAreaMC = clip("_poleHitAreaMC");
    MovieClip& badPoleHitAreaMC = clip("_badPoleHitAreaMC");
    MovieClip& hiHitAreaMC = clip("_hiHitAreaMC");

    /// The lion has noticed the open door.
    bool lionBadStart = false;
    /// There is only one wig, so only one toy to a play.
    bool toyMade_ = false;
    /// What the boy is swinging, and the clip in which he does it.
    Item swungItem_ = ITEM_NO_ROPE;
    MovieClip* swinging_ = nullptr;
};

}  // namespace pellimo

#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 14. A zombie has chased the boy home, and the cabinet against the door will not hold for ever.
/// Opening the door or the window lets him in, and no mask fools him on the boy. But a zombie is lonely:
/// put the zombie mask on the mannequin, and he falls for her while the boy hides in the closet.
class STAGE_ZOMBIE final : public ComicStage {
public:
    explicit STAGE_ZOMBIE(Main& main);

    void _start() override;

private:
    enum Step {
        STEP_START = 2,
        STEP_CLEAR,
        STEP_BAD_CURTAIN,
        STEP_BAD_HERO,
        STEP_BAD_TOBIRA,
        STEP_BAD_ZOMBIE,
    };
    enum Item { ITEM_NO_ZOMBIE = 1, ITEM_NO_HERO };
    enum Sticker { kDoorOpened = 1, kWindowOpened, kZombieMask, kHeroMask, kFirstLove };

    void startPlayMC() override;
    void playStep() override;

    void registerTaps();
    void registerDrops();
    void skipIntro();

    void onHako();
    void onMask();
    void onTobira();
    void onCloset();
    void onKamen();
    void onMado();
    void onClosetShime();
    /// The closet's door and the hit areas that go with it; the hero mask can be taken while it is open.
    void setClosetOpen(bool open);

    void putMaskOn(MovieClip& boyInMask, int step);
    void maskMannequin();

    void runHome();
    void zombieComesIn();
    /// The zombie's way in: the door gives at "zombie_in", and he brings the view back at "move_tile". True
    /// on the step on which he is in, when his clip has been put away.
    bool zombieIsIn();
    void doorOpened();
    void windowOpened();
    /// Both mask endings: the boy faces the zombie in `boyInMask`, who sees through it in `found` and bites
    /// in `bitten`.
    void maskSeenThrough(MovieClip& boyInMask, MovieClip& found, MovieClip& bitten, Sticker sticker);
    void zombieFallsInLove();

    static void showCloset(MovieClip& holder, bool open);

    // The intro.
    MovieClip& hiRun1MC = actor("_hiRun1MC", Still);
    MovieClip& hiRun2MC = actor("_hiRun2MC", Hidden);
    MovieClip& cabinetMC = actor("_cabinetMC", Still);
    MovieClip& zombieRun1MC = actor("_zombieRun1MC", Hidden);
    MovieClip& tobiraFirstMC = actor("_tobiraFirstMC", Still);
    MovieClip& hiRun3MC = actor("_hiRun3MC", Hidden);
    MovieClip& tobiraShimeMC = actor("_tobiraShimeMC", Hidden);
    MovieClip& hiFirstMC = actor("_hiFirstMC", Hidden);
    MovieClip& cabinetTaikiMC = actor("_cabinetTaikiMC", Hidden);
    MovieClip& cabinetTaoreruMC = actor("_cabinetTaoreruMC", Hidden);
    MovieClip& zombieInMC = actor("_zombieInMC", Hidden);
    // The room.
    MovieClip& hakoMC = actor("_hakoMC", Still);
    MovieClip& closetBaseMC = actor("_closetBaseMC", Still);
    MovieClip& closetTobiraMC = actor("_closetTobiraMC", Still);
    MovieClip& kamenMC = actor("_kamenMC", Still);
    MovieClip& mannequinFirstMC = actor("_mannequinFirstMC", Still);
    MovieClip& curtainShimeMC = actor("_curtainShimeMC", Still);
    MovieClip& garasuMC = actor("_garasuMC", Still);
    // The endings.
    MovieClip& hiTaikiZombieMC = actor("_hiTaikiZombieMC", Hidden);
    MovieClip& hiTaikiHeroMC = actor("_hiTaikiHeroMC", Hidden);
    MovieClip& hiBadZombieMC = actor("_hiBadZombieMC", Hidden);
    MovieClip& hiBadZombie2MC = actor("_hiBadZombie2MC", Hidden);
    MovieClip& hiBadHeroMC = actor("_hiBadHeroMC", Hidden);
    MovieClip& hiBadHero2MC = actor("_hiBadHero2MC", Hidden);
    MovieClip& hiBadKamareruMC = actor("_hiBadKamareruMC", Hidden);
    MovieClip& hiBadMadoAkeMC = actor("_hiBadMadoAkeMC", Hidden);
    MovieClip& hiClear1MC = actor("_hiClear1MC", Hidden);
    MovieClip& zombieClearMC = actor("_zombieClearMC", Hidden);
    MovieClip& hiClear2MC = actor("_hiClear2MC", Hidden);

    MovieClip& hakoHitAreaMC = clip("_hakoHitAreaMC");
    MovieClip& maskHitAreaMC = hiddenClip("_maskHitAreaMC");
    MovieClip& tobiraHitAreaMC = clip("_tobiraHitAreaMC");
    MovieClip& closetHitAreaMC = clip("_closetHitAreaMC");
    MovieClip& kamenHitAreaMC = hiddenClip("_kamenHitAreaMC");
    MovieClip& madoHitAreaMC = clip("_madoHitAreaMC");
    MovieClip& closetShimeHitAreaMC = hiddenClip("_closetShimeHitAreaMC");
    MovieClip& hiHitAreaMC = clip("_hiHitAreaMC");
    MovieClip& mannequinHitAreaMC = clip("_mannequinHitAreaMC");
};

}  // namespace pellimo

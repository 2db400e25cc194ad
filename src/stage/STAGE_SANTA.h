#pragma once

#include <array>
#include <vector>

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 25. On Christmas Eve the sister looks for Santa in a snowy street, and from behind five people look
/// much like him. Whoever she taps turns round, and is not. The real one comes when the costume shop opens:
/// tap its sign, and a shooting star brings his reindeer while he changes in the shop's fitting room.
class STAGE_SANTA final : public ComicStage {
public:
    explicit STAGE_SANTA(Main& main);

    void _start() override;
    /// Idle once she has arrived on the tile in view: the five take no tap before.
    bool isIdle() const override;

private:
    enum Step {
        STEP_START = 2,
        STEP_PIZA,
        STEP_SEXY,
        STEP_KERNEL,
        STEP_MUKI,
        STEP_GCHAN,
        STEP_OPEN_SHOP,
        STEP_SANTA_KURU,
        STEP_SANTA_CLEAR,
    };
    enum Sticker { kPizzaMan = 1, kGlamour, kStatue, kMuscles, kGrandpa, kRealSanta };
    enum Tile { kLeftTile = 1, kMiddleTile, kRightTile };
    /// `santaStandbyFlg`: how far Santa has come.
    enum Santa { kShopShut, kSantaDue, kSantaArrived };

    /// One of the five, and how the sister goes to him.
    struct Suspect {
        Step step;
        MovieClip& hitArea;
        /// The sister's clip on his tile: she must have arrived.
        MovieClip& sister;
        /// The sister tapping his back.
        MovieClip& poke;
        /// Its own timeline is his start at the second tap; its `_in` he plays when a neighbour is tapped.
        MovieClip& back;
        MovieClip& turned;
        /// Those whose `_in` plays.
        std::vector<MovieClip*> neighbours;
    };

    void startPlayMC() override { playAll(maFirstTekutekuMC); }
    void playStep() override;

    void sisterWalksIn();
    void standOnMiddle();
    void sisterFollowsView();
    void walkInOn(MovieClip& arriving, int fromTile);
    void onSuspect(const Suspect& suspect);
    void onKanban();
    void onSichaku();

    /// The first two moments of every bad ending: the tap, and his turning round. True while they last.
    bool turnsRound(const Suspect& suspect);
    void pizzaManRuns();
    void glamourTwirls();
    void statueSwings();
    void musclesFlex();
    void grandpaUnmasked();
    void shopOpens();
    void santaArrives();
    void santaComesOut();

    /// Her clip on the tile in view.
    const MovieClip& sisterHere() const;
    const Suspect& suspect(Step step) const { return suspects_.at(std::size_t(step - STEP_PIZA)); }

    // The sister.
    MovieClip& maFirstTekutekuMC = actor("_maFirstTekutekuMC", Still);
    MovieClip& maFirstHidariMC = actor("_maFirstHidariMC", Hidden);
    MovieClip& maFirstCenterMC = actor("_maFirstCenterMC", Hidden);
    MovieClip& maFirstMigiMC = actor("_maFirstMigiMC", Hidden);
    MovieClip& maGchanMoveMC = actor("_maGchanMoveMC", Hidden);
    MovieClip& maMukiMoveMC = actor("_maMukiMoveMC", Hidden);
    MovieClip& maKernelMoveMC = actor("_maKernelMoveMC", Hidden);
    MovieClip& maSexyMoveMC = actor("_maSexyMoveMC", Hidden);
    MovieClip& maPizaMoveMC = actor("_maPizaMoveMC", Hidden);
    MovieClip& maClearMC = actor("_maClearMC", Hidden);
    // The five from behind, and turned round.
    MovieClip& gchanBackMC = actor("_gchanBackMC", Still);
    MovieClip& mukiBackMC = actor("_mukiBackMC", Still);
    MovieClip& kernelBackMC = actor("_kernelBackMC", Still);
    MovieClip& sexyBackMC = actor("_sexyBackMC", Still);
    MovieClip& pizaBackMC = actor("_pizaBackMC", Still);
    MovieClip& sexyBackHidariOutMC = actor("_sexyBackHidariOutMC", Hidden);
    // What comes of it.
    MovieClip& gchanMove1MC = actor("_gchanMove1MC", Hidden);
    MovieClip& gchanMove2MC = actor("_gchanMove2MC", Hidden);
    MovieClip& gchanMovePizaMC = actor("_gchanMovePizaMC", Hidden);
    MovieClip& mukiMoveMC = actor("_mukiMoveMC", Hidden);
    MovieClip& kernelMoveMC = actor("_kernelMoveMC", Hidden);
    MovieClip& sexyMoveMC = actor("_sexyMoveMC", Hidden);
    MovieClip& pizaMoveMC = actor("_pizaMoveMC", Hidden);
    // The shop, and Santa.
    MovieClip& kanbanMC = actor("_kanbanMC", Still);
    MovieClip& shutterMC = actor("_shutterMC", Still);
    MovieClip& sichakuFirstMC = actor("_sichakuFirstMC", Still);
    MovieClip& sichakuInSantaMC = actor("_sichakuInSantaMC", Hidden);
    MovieClip& sichakuMoveMC = actor("_sichakuMoveMC", Hidden);
    MovieClip& sichakuSantaMC = actor("_sichakuSantaMC", Hidden);
    MovieClip& santaClear1MC = actor("_santaClear1MC", Hidden);
    MovieClip& santaClear2MC = actor("_santaClear2MC", Hidden);
    MovieClip& tonakaiMC = actor("_tonakaiMC", Hidden);
    MovieClip& starMC = actor("_starMC", Playing);
    MovieClip& shootingStarMC = actor("_shootingStarMC", Hidden);
    MovieClip& yukiMC = actor("_yukiMC", Playing);

    MovieClip& kanbanHitAreaMC = clip("_kanbanHitAreaMC");
    MovieClip& sichakuHitAreaMC = hiddenClip("_sichakuHitAreaMC");

    /// In the order of their steps.
    const std::array<Suspect, 5> suspects_;
    Santa santaStandbyFlg = kShopShut;
    /// The tile on which the sister stood last, so that she comes into the middle one from that side.
    int sisterTile_ = kMiddleTile;
};

}  // namespace pellimo

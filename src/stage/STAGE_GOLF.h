#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 13. The boy stands over his ball on a putting green, and the cup is far up the slope. A mole
/// that is tapped digs a hole right beside him, and a flag makes any hole the one to aim for.
class STAGE_GOLF final : public ComicStage {
public:
    explicit STAGE_GOLF(Main& main);

    void _start() override;

private:
    enum Step {
        STEP_CLEAR = 3,
        STEP_BAD_FUTU,
        STEP_BAD_ENERGY,
        STEP_BAD_TANKOBU,
        STEP_MOGURA_ANA_AKE,
        STEP_MOVE_HATA,
        STEP_MOVE_MOGUHATA,
        STEP_MOGURA_MODORU,
        STEP_MOGURA_KIERU,
    };
    enum Item { ITEM_NO_DRINK = 1, ITEM_NO_HATA };
    enum Sticker { kShortPutt = 1, kPowerPutt, kMoleBumped, kCupIn };
    /// The tap targets, numbered as `registerTaps` registers them.
    enum Tap { kTapBag = 1, kTapMole, kTapBoy, kTapFlag, kTapFlagInMoleHole };

    void playStep() override;
    void tappedTooSoon(int tap) override;
    void runStep();
    /// The boy is over his ball while he takes a putt, and stands up to watch while anything on the green
    /// moves.
    void boyShowsIfReady();

    void registerTaps();
    void registerDrops();
    void onGolfBag();
    void onMogura();
    void onHi();
    void onHata();
    void onMoguHata();
    /// The boy putts, in the clip that the state of the green calls for.
    void putt(Step step, MovieClip& putting);
    void drinkUp();
    void plantInCup();
    void plantInMoleHole();

    void moleDigsNearHole();
    void flagMovesAtCup();
    void flagMovesAtMoleHole();
    void moleGoesBack();
    void moleBurrowsAgain();
    void cupIn();
    void powerPutt();
    void moleIsBumped();

    MovieClip& hiFirstMC = actor("_hiFirstMC", Still);
    MovieClip& ballFirstMC = actor("_ballFirstMC", Still);
    MovieClip& hiBadFutuMC = actor("_hiBadFutuMC", Hidden);
    MovieClip& hiBadEnergyMC = actor("_hiBadEnergyMC", Hidden);
    MovieClip& hiBadEnergy2MC = actor("_hiBadEnergy2MC", Hidden);
    MovieClip& hiBadEnergy3MC = actor("_hiBadEnergy3MC", Hidden);
    MovieClip& hiBadMoguraMC = actor("_hiBadMoguraMC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& maFirstMC = actor("_maFirstMC", Still);
    MovieClip& maFaaMC = actor("_maFaaMC", Hidden);
    MovieClip& maBadMC = actor("_maBadMC", Hidden);
    MovieClip& maClearMC = actor("_maClearMC", Hidden);
    MovieClip& moguraOkuFirstMC = actor("_moguraOkuFirstMC", Still);
    MovieClip& moguraOkuMoguruMC = actor("_moguraOkuMoguruMC", Hidden);
    MovieClip& moguraOkuDetekuruMC = actor("_moguraOkuDetekuruMC", Hidden);
    MovieClip& moguraTemaeDetekuruMC = actor("_moguraTemaeDetekuruMC", Hidden);
    MovieClip& moguraTemaeTankobuMC = actor("_moguraTemaeTankobuMC", Hidden);
    MovieClip& okuAnaMC = actor("_okuAnaMC", Hidden);
    MovieClip& moguraAnaMC = actor("_moguraAnaMC", Hidden);
    MovieClip& moguraAnaHataInMC = actor("_moguraAnaHataInMC", Hidden);
    MovieClip& moguraAnaHataInMoveMC = actor("_moguraAnaHataInMoveMC", Hidden);
    MovieClip& moguraAnaHataDeruMoveMC = actor("_moguraAnaHataDeruMoveMC", Hidden);
    MovieClip& anaMC = actor("_anaMC", Still);
    MovieClip& anaHairuMoveMC = actor("_anaHairuMoveMC", Hidden);
    MovieClip& anaDeruMoveMC = actor("_anaDeruMoveMC", Hidden);
    MovieClip& golfBagMC = actor("_golfBagMC", Still);
    /// The clock that says "not yet" by a thing tapped while the green is busy.
    MovieClip& matteMC = actor("_matteMC", Hidden);
    MovieClip& golfBagHitAreaMC = clip("_golfBagHitAreaMC");
    MovieClip& moguraHitAreaMC = clip("_moguraHitAreaMC");
    MovieClip& hiHitAreaMC = clip("_hiHitAreaMC");
    MovieClip& hataHitAreaMC = clip("_hataHitAreaMC");
    MovieClip& moguHataHitAreaMC = clip("_moguHataHitAreaMC");
    MovieClip& hataAnaHitAreaMC = hiddenClip("_hataAnaHitAreaMC");
    MovieClip& moguraAnaHitAreaMC = hiddenClip("_moguraAnaHitAreaMC");

    MovieClip& hata = anaMC.clip("_hata");
    MovieClip& bagShut = golfBagMC.clip("_shime");
    MovieClip& bagWithDrink = golfBagMC.clip("_akeItemAri");
    MovieClip& bagEmpty = golfBagMC.clip("_akeItemNashi");
    /// The mole's burrowing and resurfacing, inside their holders.
    MovieClip& moguruIn = moguraOkuMoguruMC.clip("_in");
    MovieClip& detekuruIn = moguraOkuDetekuruMC.clip("_in");

    /// The drink has been taken from the bag.
    bool getEnergyFlg = false;
};

}  // namespace pellimo

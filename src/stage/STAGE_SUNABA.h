#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 9. The boy has gone off to the slide and left his sister to build a sand castle. The shovel
/// heaps the pile, water firms it and the flag crowns it; any other order ends in tears.
class STAGE_SUNABA final : public ComicStage {
public:
    explicit STAGE_SUNABA(Main& main);

    void _start() override;

private:
    enum Step {
        STEP_START = 2,
        STEP_HI_TEKUTEKU,
        STEP_CREATE_MIZUBAKETSU,
        STEP_BAD_SUBERIDAI,
        STEP_BAD_SUNA_HATA_1,
        STEP_BAD_SUNA_MIZU,
        STEP_BAD_SUNA_HATA_2,
        STEP_SUNA_LEVEL_UP_2,
        STEP_SUNA_LEVEL_UP_3,
        STEP_SUNA_LEVEL_UP_4,
        STEP_RETRY_FIRST_ANIM = 13,
    };
    enum Item { ITEM_NO_SHOVEL = 1, ITEM_NO_BAKETSU, ITEM_NO_MIZU, ITEM_NO_HATA };
    enum Sticker { kPileSquashed = 1, kPileMelted, kBoySoaked, kHeapBlownAway, kCastleBuilt };
    enum class Pile { Small, Heaped, Firm };

    void startPlayMC() override { playAll(hiFirstMC); }
    void playStep() override;

    void registerTaps();
    void registerDrops();
    /// A drop on the pile that counts only while the pile is in that state.
    void onPileDrop(Item item, Pile pile, std::function<void()> reaction);
    void onBaketsu() { pickUp(ITEM_NO_BAKETSU, baketsuMC, baketsuHitAreaMC); }
    void onShovel() { pickUp(ITEM_NO_SHOVEL, shovelMC, shovelHitAreaMC); }
    void onHata() { pickUp(ITEM_NO_HATA, hataMC, hatalHitAreaMC); }
    /// The hollow takes water; a tap does nothing to it.
    static void onAna() {}
    void onMizukumi();
    void pourIntoHollow();
    void waterHeap();
    void flagDryHeap();
    void flagFirmHeap();

    void boyPatsSand();
    void boyLeaves(bool gone);
    void bucketFills();
    void sisterHeapsSand();
    void sisterPatsHeap();
    void castleRises();
    void pileMelts();
    void pileIsSquashed();
    void heapBlowsAway();
    void boySlidesIntoPuddle();
    /// Has the sister look up from her play; true on the step in which she does.
    bool sisterLooksUp();

    MovieClip& hiFirstMC = actor("_hiFirstMC", Still, Input::On);
    MovieClip& hiTekutekuMC = actor("_hiTekutekuMC", Hidden);
    MovieClip& hiMizuBadMC = actor("_hiMizuBadMC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& mafirstMC = actor("_mafirstMC", Playing);
    MovieClip& maSecondMC = actor("_maSecondMC", Hidden);
    MovieClip& maFinalMC = actor("_maFinalMC", Hidden);
    MovieClip& maBadSudeMC = actor("_maBadSudeMC", Hidden);
    MovieClip& maBadShovelMC = actor("_maBadShovelMC", Hidden);
    MovieClip& maActionSudeMC = actor("_maActionSudeMC", Hidden);
    MovieClip& maClear1MC = actor("_maClear1MC", Hidden);
    MovieClip& maClear2MC = actor("_maClear2MC", Hidden);
    MovieClip& motherFirstMC = actor("_motherFirstMC", Playing);
    MovieClip& baketsuMC = actor("_baketsuMC", Playing);
    MovieClip& mizuBadMC = actor("_mizuBadMC", Hidden);
    MovieClip& ananimizuMC = actor("_ananimizuMC", Hidden);
    MovieClip& mizutamariMC = actor("_mizutamariMC", Hidden);
    MovieClip& hataMC = actor("_hataMC", Playing);
    MovieClip& badHataMC = actor("_badHataMC", Hidden);
    MovieClip& mizukumiMC = actor("_mizukumiMC", Still);
    MovieClip& sunayamaFirstMC = actor("_sunayamaFirstMC", Still);
    MovieClip& sunayamaSecondMC = actor("_sunayamaSecondMC", Hidden);
    MovieClip& sunayamaFinalMC = actor("_sunayamaFinalMC", Hidden);
    MovieClip& sunayamaKanseiMC = actor("_sunayamaKanseiMC", Hidden);
    MovieClip& sunayamaSecondBadMC = actor("_sunayamaSecondBadMC", Hidden);
    MovieClip& hukidashi1MC = actor("_hukidashi1MC", Still);
    MovieClip& shovelMC = clip("_shovelMC");
    MovieClip& baketsuHitAreaMC = clip("_baketsuHitAreaMC");
    MovieClip& shovelHitAreaMC = clip("_shovelHitAreaMC");
    MovieClip& hatalHitAreaMC = clip("_hatalHitAreaMC");
    MovieClip& anaHitAreaMC = clip("_anaHitAreaMC");
    MovieClip& mizukumiHitAreaMC = clip("_mizukumiHitAreaMC");
    MovieClip& suna1HitAreaMC = clip("_suna1HitAreaMC");
    MovieClip& suna2HitAreaMC = clip("_suna2HitAreaMC");

    Pile sunayamaStep = Pile::Small;
    /// The bucket has been filled at the water place.
    bool mizuBaketsuFlg = false;
};

}  // namespace pellimo

#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 17. Before the pool, everybody must go through the icy shower. A small door hides the lever of the
/// water, the drain hides the valve of the hot pipe, and an umbrella leans on the wall. The start button
/// sends the boy through, and the teacher at the poolside sees how he comes out.
class STAGE_ZIGOKU final : public ComicStage {
public:
    explicit STAGE_ZIGOKU(Main& main);

    void _start() override;
    /// The lever may still be moving when the boy is sent: the water is then as it was before the pull.
    bool takesStart() const override { return animStat == STEP_TAIKI || animStat == STEP_LEVER; }

private:
    enum Step {
        STEP_START = 2,
        STEP_CLEAR,
        STEP_BAD_NURERU,
        STEP_BAD_KASA,
        STEP_BAD_NUREZU,
        STEP_POSTER_HAGARERU,
        STEP_HAISUIKO_AKU,
        STEP_BARUBU_HAMARU,
        STEP_LEVER,
    };
    enum Item { ITEM_NO_BARUBU = 1, ITEM_NO_KASA };
    enum Sticker { kUnderTheUmbrella = 1, kFrozen, kBoneDry, kHotSpring };

    /// How the boy comes back from the poolside when he has come out dry.
    struct SentBack {
        MovieClip& standBy;
        MovieClip& go;
        MovieClip& comesOut;
        MovieClip& stands;
        MovieClip& startled;
        Sticker sticker;
        /// The part of the poolside pictures that only this ending shows.
        std::string_view way;
    };

    void startPlayMC() override;
    void playStep() override;
    bool startPressed() override;

    void onPoster();
    void onTobiraAkeru();
    void onTobiraShimeru();
    void onLever();
    void onKasa() { pickUp(ITEM_NO_KASA, kasaMC, kasaHitAreaMC); }
    void onHaisuiko();
    void onHiKasa();
    void fitValve();
    void giveUmbrella();

    void introPlays();
    void posterPeels();
    void drainOpens();
    void valveFits();
    void leverMoves();

    void underTheUmbrella();
    void throughTheDryShower();
    void throughTheColdWater();
    void throughTheWarmShower();
    void sentBack(const SentBack& boy);
    /// Brings in what this ending alone shows at the poolside, in each of its clips that has it: the umbrella
    /// afloat in the pool, the peace sign frozen, the boy who dashed through the ice.
    void endsAs(std::string_view way);
    /// The view turns white, and the poolside comes in behind it.
    void goOutToThePool(MovieClip& walker);

    /// The steam shows whatever it does: rising, fading, or waiting for the water on "YUGE_IN".
    void steamFrom(std::string_view label);
    void steamWaits();

    bool waterRuns() const { return waterMC.visible(); }
    bool valveFitted() const { return barubuMC.visible(); }
    bool holdsUmbrella() const { return hiKasaStandByMC.visible(); }

    MovieClip& mobuFirstMC = actor("_mobuFirstMC", Still);
    MovieClip& hiFirstMC = actor("_hiFirstMC", Still);
    MovieClip& hiFirstTaikiMC = actor("_hiFirstTaikiMC", Hidden);
    MovieClip& hiKasaStandByMC = actor("_hiKasaStandByMC", Hidden);
    MovieClip& hiNikoStandByMC = actor("_hiNikoStandByMC", Hidden);
    MovieClip& hiKasaGoMC = actor("_hiKasaGoMC", Hidden);
    MovieClip& hiSonomamaGoMC = actor("_hiSonomamaGoMC", Hidden);
    MovieClip& hiMizutomeGoMC = actor("_hiMizutomeGoMC", Hidden);
    MovieClip& hiClearGoMC = actor("_hiClearGoMC", Hidden);
    MovieClip& hiClearGo2MC = actor("_hiClearGo2MC", Hidden);
    MovieClip& waterMC = actor("_waterMC", Playing);
    MovieClip& leverMC = actor("_leverMC", Still);
    MovieClip& leverTobiraMC = actor("_leverTobiraMC", Still);
    MovieClip& posterMC = actor("_posterMC", Still);
    MovieClip& haisuikoMC = actor("_haisuikoMC", Still);
    MovieClip& haisuikoToziAnimMC = actor("_haisuikoToziAnimMC", Hidden);
    MovieClip& barubuMC = actor("_barubuMC", Hidden);
    MovieClip& yugeMC = actor("_yugeMC", Hidden);
    MovieClip& whiteOutMC = actor("_whiteOutMC", Hidden);
    MovieClip& haikeiPoolSideMC = actor("_haikeiPoolSideMC", Hidden);
    MovieClip& haikeiPartsPoolSideMC = actor("_haikeiPartsPoolSideMC", Hidden);
    MovieClip& teacherFirstMC = actor("_teacherFirstMC", Hidden);
    MovieClip& teacherChuiMC = actor("_teacherChuiMC", Hidden);
    MovieClip& teacherGoodMC = actor("_teacherGoodMC", Hidden);
    MovieClip& hiBadKasaDeruMC = actor("_hiBadKasaDeruMC", Hidden);
    MovieClip& hiBadKasaTachiMC = actor("_hiBadKasaTachiMC", Hidden);
    MovieClip& hiBadKasaMC = actor("_hiBadKasaMC", Hidden);
    MovieClip& hiBadMizutomeDeruMC = actor("_hiBadMizutomeDeruMC", Hidden);
    MovieClip& hiBadMizutomeTachiMC = actor("_hiBadMizutomeTachiMC", Hidden);
    MovieClip& hiBadMizutomeMC = actor("_hiBadMizutomeMC", Hidden);
    MovieClip& hiBadBackMC = actor("_hiBadBackMC", Hidden);
    MovieClip& hiBadBuruMC = actor("_hiBadBuruMC", Hidden);
    MovieClip& hiClearDeruMC = actor("_hiClearDeruMC", Hidden);
    /// The umbrella leaning on the wall, and the valve lying in the drain.
    MovieClip& kasaMC = clip("_kasaMC");
    MovieClip& barubuInDrainMC = haisuikoMC.clip("_barubu");

    MovieClip& posterHitAreaMC = clip("_posterHitAreaMC");
    MovieClip& tobiraAkeruHitAreaMC = clip("_tobiraAkeruHitAreaMC");
    MovieClip& tobiraShimeruHitAreaMC = hiddenClip("_tobiraShimeruHitAreaMC");
    MovieClip& leverHitAreaMC = hiddenClip("_leverHitAreaMC");
    MovieClip& kasaHitAreaMC = clip("_kasaHitAreaMC");
    MovieClip& haisuikoHitAreaMC = clip("_haisuikoHitAreaMC");
    MovieClip& hiKasaHitAreaMC = hiddenClip("_hiKasaHitAreaMC");
    MovieClip& barubuHitAreaMC = clip("_barubuHitAreaMC");
    MovieClip& hiHitAreaMC = clip("_hiHitAreaMC");

    const SentBack kasaBoy_{hiKasaStandByMC, hiKasaGoMC,        hiBadKasaDeruMC, hiBadKasaTachiMC,
                            hiBadKasaMC,     kUnderTheUmbrella, "_kasa"};
    const SentBack dryBoy_{
        hiNikoStandByMC, hiMizutomeGoMC, hiBadMizutomeDeruMC, hiBadMizutomeTachiMC, hiBadMizutomeMC,
        kBoneDry,        "_nurezu"};
};

}  // namespace pellimo

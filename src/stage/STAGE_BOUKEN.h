#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 27. The boy has found the burial chamber of an old ruin, and its stone door wants a golden key.
/// The stone rabbit by the wall has lost an eye, which lies in the fire of the left torch: put the fire out,
/// and the eye can be taken and set back. Then two pedestals rise with a key each, and both are traps: one
/// brings a boulder down through the vault, the other wakes the rabbit. The boy can hide from the boulder
/// in the coffin, if it stands open and he is quick; the boulder then knocks loose the lid of a niche, where
/// the golden key has been all along. The rope, pulled, opens a pit under him.
class STAGE_BOUKEN final : public ComicStage {
public:
    explicit STAGE_BOUKEN(Main& main);

    void _start() override;
    /// Besides the idle step, the coffin is answered while the boy is startled by the rubble.
    bool takesTaps() const override;
    bool isIdle() const override { return animStat == STEP_TAIKI; }

private:
    enum Step {
        STEP_START = 2,
        STEP_CLEAR,
        STEP_BAD_OCHIRU,
        STEP_BAD_IWA,
        STEP_BAD_USA,
        STEP_SET_EYE,
        STEP_KANNOKE_INOUT = 10,
        STEP_BAD_IWA_KAIHI,
        STEP_HUTA_TORE,
        STEP_HUTA_KATA,
    };
    enum Item { ITEM_NO_KAGI = 1, ITEM_NO_EYE };
    enum Sticker { kPit = 1, kBoulder, kRabbitStatue, kThroughTheDoor };

    void startPlayMC() override { playAll(hiTekuMC); }
    void playStep() override;

    void onHimo();
    void onHonouHidari();
    void onHonouMigi();
    void onIwaKagi();
    void onUsaKagi();
    void onKakushi();
    void onKanoke();
    void setEye();
    void useKey();

    void walkIn();
    /// Holds the left flame out while the eye lies in it, and gives each torch its light back once its
    /// flame burns again.
    void watchTorches();
    void pedestalsRise();
    void lidRattles();
    void lidComesDown();
    void inAndOutOfCoffin();

    void fallIntoPit();
    void boulderFalls();
    void hideFromBoulder();
    /// The shake and the boulder's passing, which go the same way whether the boy runs or hides.
    void shakeWhileRubbleFalls();
    bool boulderCrushesPedestals();
    void statueWakes();
    void doorOpens();

    // The boy.
    MovieClip& hiTekuMC = actor("_hiTekuMC", Still);
    MovieClip& hiFirstMC = actor("_hiFirstMC", Hidden);
    MovieClip& hiKanokeMC = actor("_hiKanokeMC", Hidden);
    MovieClip& hiBikkuriMC = actor("_hiBikkuriMC", Hidden);
    MovieClip& hiBikkuriUsagiMC = actor("_hiBikkuriUsagiMC", Hidden);
    MovieClip& hiBadNigeruMC = actor("_hiBadNigeruMC", Hidden);
    MovieClip& hiBadOchiruMC = actor("_hiBadOchiruMC", Hidden);
    MovieClip& hiNikonikoMC = actor("_hiNikonikoMC", Hidden);
    MovieClip& hiNikoniko2MC = actor("_hiNikoniko2MC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& ClearHaikeiMC = actor("_ClearHaikeiMC", Hidden);
    MovieClip& ClearKirakiraMC = actor("_ClearKirakiraMC", Hidden);
    MovieClip& hiFadeMC = actor("_hiFadeMC", Hidden);
    MovieClip& whiteOutMC = actor("_whiteOutMC", Hidden);

    // The torches, the statue and its pedestals.
    MovieClip& fireHidariMC = actor("_fireHidariMC", Still);
    MovieClip& fireMigiMC = actor("_fireMigiMC", Still);
    MovieClip& usagiFirstMC = actor("_usagiFirstMC", Still);
    MovieClip& usagiSetEyeMC = actor("_usagiSetEyeMC", Hidden);
    MovieClip& usagiBadKidouMC = actor("_usagiBadKidouMC", Hidden);
    MovieClip& usagiBadMoveMC = actor("_usagiBadMoveMC", Hidden);
    MovieClip& usagiBadMove2MC = actor("_usagiBadMove2MC", Hidden);
    MovieClip& daizaIwaWakuMC = actor("_daizaIwaWakuMC", Still);
    MovieClip& daizaUsagiWakuMC = actor("_daizaUsagiWakuMC", Still);
    MovieClip& daizaIwaMC = actor("_daizaIwaMC", Hidden);
    MovieClip& daizaUsagiMC = actor("_daizaUsagiMC", Hidden);
    MovieClip& daizaIwaToruMC = actor("_daizaIwaToruMC", Hidden);
    MovieClip& daizaUsagiToruMC = actor("_daizaUsagiToruMC", Hidden);
    MovieClip& daizaGarekiMC = actor("_daizaGarekiMC", Hidden);

    // The traps.
    MovieClip& garekiMC = actor("_garekiMC", Hidden);
    MovieClip& iwaMC = actor("_iwaMC", Hidden);
    MovieClip& himoMC = actor("_himoMC", Still);

    // The coffin, the niche and the door.
    MovieClip& kannokeMC = actor("_kannokeMC", Still);
    MovieClip& kakushiHutaMC = actor("_kakushiHutaMC", Still);
    MovieClip& kakushiHutaZureMC = actor("_kakushiHutaZureMC", Hidden);
    MovieClip& kakushiHutaTapMC = actor("_kakushiHutaTapMC", Hidden);
    MovieClip& kakushiHutaOchiruMC = actor("_kakushiHutaOchiruMC", Hidden);
    MovieClip& kagiHonmonoMC = actor("_kagiHonmonoMC", Still);
    MovieClip& tobiraFirstMC = actor("_tobiraFirstMC", Still);
    MovieClip& tobiraKagiMC = actor("_tobiraKagiMC", Hidden);
    MovieClip& tobiraOpenMC = actor("_tobiraOpenMC", Hidden);

    MovieClip& himoHitAreaMC = clip("_himoHitAreaMC");
    MovieClip& honouHidariHitAreaMC = clip("_honouHidariHitAreaMC");
    MovieClip& honouMigiHitAreaMC = clip("_honouMigiHitAreaMC");
    MovieClip& iwaKagiHitAreaMC = hiddenClip("_iwaKagiHitAreaMC");
    MovieClip& usaKagiHitAreaMC = hiddenClip("_usaKagiHitAreaMC");
    MovieClip& kakushiHitAreaMC = clip("_kakushiHitAreaMC");
    MovieClip& kanokeHitAreaMC = clip("_kanokeHitAreaMC");
    MovieClip& kanokeTapAreaMC = hiddenClip("_kanokeTapAreaMC");
    MovieClip& usagiHitAreaMC = clip("_usagiHitAreaMC");
    MovieClip& kagiHitAreaMC = clip("_kagiHitAreaMC");

    MovieClip& fireHidari = fireHidariMC.clip("_fire");
    MovieClip& fireMigi = fireMigiMC.clip("_fire");
    MovieClip& hikariHidari = fireHidariMC.clip("_hikari");
    MovieClip& hikariMigi = fireMigiMC.clip("_hikari");
    MovieClip& eye = fireHidariMC.clip("_eye");
    MovieClip& honmonoKagi = kagiHonmonoMC.clip("_kagi");
    MovieClip& tobiraLock = tobiraFirstMC.clip("_kagi");
    /// The boy as he waits, and as he stands with a pedestal's key in his hand.
    MovieClip& hiTaiki = hiFirstMC.clip("_taiki");
    MovieClip& hiMotsu = hiFirstMC.clip("_motsu");

    /// The left flame has been held out once, with the eye in it.
    bool eyeStopFlg = false;
    /// The niche's lid has come down, so the real key can be taken.
    bool kagiToreruFlg = false;
    /// The boulder has gone, and the shaking with it.
    bool shakeStopFlg = false;
    /// The coffin was tapped while the boy was still taking the stone key.
    bool kanokeTapKept = false;
};

}  // namespace pellimo

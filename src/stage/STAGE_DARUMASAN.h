#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 12. The sister is "it" at the tree, and the boy creeps up on her whenever she turns away to
/// chant. In the first round a drawing pin lies on his path and a poster flaps loose on the wall; with his
/// hood pulled tight he sees nothing at all. In the second round a girl comes by, and the boy must not let
/// her see his face: the old man's wig is a poor disguise with pigeons about, but the hood will do.
class STAGE_DARUMASAN final : public ComicStage {
public:
    explicit STAGE_DARUMASAN(Main& main);

    void _start() override;

private:
    enum Step {
        STEP_START = 2,
        STEP_CHIRASHI_TOMERU = 4,
        STEP_SET_OJISAN,
        STEP_ANIM_OJI,
        STEP_ANIM_PARKER,
        STEP_ANIM_PARKER_FIRST,
        STEP_BAD_GABYO,
        STEP_BAD_PARKER,
        STEP_FIRST_STOP,
        STEP_BAD_CHIARSHI,
        STEP_BAD_GIRL = 14,
        STEP_BAD_OJISAN,
        STEP_CLEAR = 17,
    };
    enum Item { ITEM_NO_GABYOU = 1, ITEM_NO_KATSURA };
    enum Sticker { kPinInFoot = 1, kPosterOnFace, kCreptOffBlind, kSeenByGirl, kWigFlownOff, kTaggedHer };
    /// The rounds of the game: the first, the old man's arrival between them, and the second.
    enum Round { kFirstRound = 1, kBetweenRounds, kSecondRound };
    /// How the boy stands in the second round.
    enum Face { kBare = 1, kInWig, kHooded };

    void startPlayMC() override;
    void playStep() override;

    void onGabyou();
    void onMa();
    void onKatsura();
    void onHi();
    void onHiKatsura();
    void onHiFirst();
    void pinPoster();
    void putWigOn();

    void boyWalksIn();
    void posterPinned();
    void hoodMoves(MovieClip& hood);
    void wigComesOff();
    void boyFreezes();
    void oldManSitsDown();
    void boyCreepsOffBlind();
    void boyStepsOnPin();
    void posterFliesOff();
    void boyMeetsGirl();
    void pigeonTakesWig();
    void boyTagsSister();

    /// The sister has turned round and points at the boy.
    void sisterPoints();
    /// The last clip of a bad ending has been held for so many steps.
    void endAfterPointing(EndTag tag, Sticker sticker);

    MovieClip& hiTekutekuMC = actor("_hiTekutekuMC", Still);
    MovieClip& hiFirstParkerTaikiMC = actor("_hiFirstParkerTaikiMC", Hidden);
    MovieClip& hiBadParkerMC = actor("_hiBadParkerMC", Hidden);
    MovieClip& hiBadGabyouMC = actor("_hiBadGabyouMC", Hidden);
    MovieClip& hiStop1MC = actor("_hiStop1MC", Hidden);
    MovieClip& hiBadChirashiMC = actor("_hiBadChirashiMC", Hidden);
    MovieClip& hiBadMeetsGirlMC = actor("_hiBadMeetsGirlMC", Hidden);
    MovieClip& hiBadKatsuraMC = actor("_hiBadKatsuraMC", Hidden);
    MovieClip& hiBadKatsura2MC = actor("_hiBadKatsura2MC", Hidden);
    MovieClip& hiKatsuraTaikiMC = actor("_hiKatsuraTaikiMC", Hidden);
    MovieClip& hiClearTaikiMC = actor("_hiClearTaikiMC", Hidden);
    MovieClip& hiStop3MC = actor("_hiStop3MC", Hidden);
    MovieClip& hiStop3EndMC = actor("_hiStop3EndMC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& hiClear2MC = actor("_hiClear2MC", Hidden);
    MovieClip& maFirstMC = actor("_maFirstMC", Playing);
    MovieClip& maDarukoroMC = actor("_maDarukoroMC", Hidden);
    MovieClip& maBadYubisashiMC = actor("_maBadYubisashiMC", Hidden);
    MovieClip& maAreMC = actor("_maAreMC", Hidden);
    MovieClip& maKyoroMC = actor("_maKyoroMC", Hidden);
    MovieClip& maClear1MC = actor("_maClear1MC", Hidden);
    MovieClip& maClear2MC = actor("_maClear2MC", Hidden);
    MovieClip& girlTojoMC = actor("_girlTojoMC", Hidden);
    MovieClip& girlMeetsBoyMC = actor("_girlMeetsBoyMC", Hidden);
    MovieClip& girlMoveMC = actor("_girlMoveMC", Hidden);
    MovieClip& ojiTojoMC = actor("_ojiTojoMC", Hidden);
    MovieClip& ojiFirstMC = actor("_ojiFirstMC", Hidden);
    MovieClip& ojiToreruMC = actor("_ojiToreruMC", Hidden);
    MovieClip& hatoTojoMC = actor("_hatoTojoMC", Hidden);
    MovieClip& hatoFirst1MC = actor("_hatoFirst1MC", Hidden);
    MovieClip& hatoFirst2MC = actor("_hatoFirst2MC", Hidden);
    MovieClip& hatoFirst3MC = actor("_hatoFirst3MC", Hidden);
    MovieClip& hatoBadMC = actor("_hatoBadMC", Hidden);
    MovieClip& gabyoMC = clip("_gabyoMC");
    MovieClip& chirashiMC = actor("_chirashiMC", Playing);
    MovieClip& chirashiYabukeMC = actor("_chirashiYabukeMC", Hidden);
    MovieClip& chirashiTomeruMC = actor("_chirashiTomeruMC", Hidden);

    MovieClip& gabyoHitAreaMC = clip("_gabyoHitAreaMC");
    MovieClip& maHitAreaMC = clip("_maHitAreaMC");
    MovieClip& katsuraHitAreaMC = hiddenClip("_katsuraHitAreaMC");
    MovieClip& hiHitAreaMC = hiddenClip("_hiHitAreaMC");
    MovieClip& hiKatsuraHitAreaMC = hiddenClip("_hiKatsuraHitAreaMC");
    MovieClip& hiFirstHitAreaMC = clip("_hiFirstHitAreaMC");

    int darukoroStep = kFirstRound;
    int finalStepStatus = kBare;
    /// The pin has been picked up.
    bool firstKaihiFlg = false;
    /// The poster has been pinned.
    bool secondKaihiFlg = false;
    /// The hood is up in the first round.
    bool firstParkerFlg = false;
    /// The hood is up in the second round.
    bool finalKaihiFlg = false;
    /// The girl has waved a second time.
    bool tefuriLoop = false;
};

}  // namespace pellimo

#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 20. A beetle walks on a log in the wood, and the boy creeps up on it; grabbed at as it is, it flies
/// off. In grandpa's garden, water from the can makes the melons swell and a rainbow shine, and grandpa
/// brings in a melon cut in slices; the last slice, put on the log, brings the beetle to the boy's hand.
/// The honey in the garden brings a bee instead, and the flower bed, watered, brings all the bees.
class STAGE_KABUTOMUSHI final : public ComicStage {
public:
    explicit STAGE_KABUTOMUSHI(Main& main);

    void _start() override;
    /// The player may tap on while the bees buzz, but not drop anything.
    bool takesTaps() const override { return animStat == STEP_TAIKI || animStat == STEP_BUNBUN; }
    bool isIdle() const override { return animStat == STEP_TAIKI; }

private:
    enum Step {
        STEP_START = 2,
        STEP_BAD_KABUTO,
        STEP_BAD_HACHI_SASHI,
        STEP_BAD_HACHI_KURU,
        STEP_CLEAR = 7,
        STEP_OTETSUDAI,
        STEP_SUIKA_GET,
        STEP_BUNBUN,
    };
    enum Item { ITEM_NO_JOURO = 1, ITEM_NO_SUIKA, ITEM_NO_HACHIMITSU };
    enum Sticker { kBeetleFled = 1, kStungForHoney, kStungAtFlowers, kBeetleCaught };
    enum Tile { kWood = 1, kGarden };

    void startPlayMC() override { playAll(hiNozokiSmileMC); }
    void playStep() override;

    void onKabuto();
    void onJouro();
    void onHachimitsu();
    void onSuika();
    void onFusuma(MovieClip& door);
    void onHachiNoSu();

    void waterField();
    void waterFlowers();
    void baitWithHoney();
    void baitWithSlice();

    void introduce();
    void settleBees();
    void helpGrandpa();
    void finishMeal();
    void beetleFlees();
    void beeStings();
    void beesCome();
    void catchBeetle();

    /// The peeking boy comes back to the wood, from the point where he creeps in.
    void peekAgain();
    /// The one peeking boy takes his next pose.
    void crouchAnew(MovieClip& from, MovieClip& to);

    // The wood
    MovieClip& kabutoFirstMC = actor("_kabutoFirstMC", Still);
    MovieClip& kabutoBadMC = actor("_kabutoBadMC", Hidden);
    MovieClip& esaSuikaMC = actor("_esaSuikaMC", Hidden);
    MovieClip& esaHachimitsuMC = actor("_esaHachimitsuMC", Hidden);
    MovieClip& hiNozokiSmileMC = actor("_hiNozokiSmileMC", Hidden);
    MovieClip& hiNozokiHandMC = actor("_hiNozokiHandMC", Hidden);
    MovieClip& hiNozokiHandTikuMC = actor("_hiNozokiHandTikuMC", Hidden);
    MovieClip& hiNozokiCryMC = actor("_hiNozokiCryMC", Hidden);
    MovieClip& hachiBadSasuMC = actor("_hachiBadSasuMC", Hidden);

    // The garden: the boy
    MovieClip& hiFirstMC = actor("_hiFirstMC", Still);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& hiMizuyariSuikaMC = actor("_hiMizuyariSuikaMC", Hidden);
    MovieClip& hiMizuyariSuika2MC = actor("_hiMizuyariSuika2MC", Hidden);
    MovieClip& hiMizuyariSuika3MC = actor("_hiMizuyariSuika3MC", Hidden);
    MovieClip& hiMizuyariHanaMC = actor("_hiMizuyariHanaMC", Hidden);
    MovieClip& hiBadMizuyariMC = actor("_hiBadMizuyariMC", Hidden);
    MovieClip& hiCryMC = actor("_hiCryMC", Hidden);
    // The garden: grandpa
    MovieClip& gchanFirstMC = actor("_gchanFirstMC", Playing);
    MovieClip& gchanGuuMC = actor("_gchanGuuMC", Hidden);
    MovieClip& gchanSuikaMC = actor("_gchanSuikaMC", Hidden);
    MovieClip& gchanSuika2MC = actor("_gchanSuika2MC", Hidden);
    MovieClip& gchanObonMC = actor("_gchanObonMC", Hidden);
    MovieClip& gchanBadMC = actor("_gchanBadMC", Hidden);
    MovieClip& suikaTaberuMC = actor("_suikaTaberuMC", Hidden);
    // The garden: what grows in it, and the bees
    MovieClip& suikaBatakeMC = actor("_suikaBatakeMC", Still);
    MovieClip& suikaToreBatakeMC = actor("_suikaToreBatakeMC", Hidden);
    MovieClip& suikaBatakeNashiMC = actor("_suikaBatakeNashiMC", Still);
    MovieClip& nijiMC = actor("_nijiMC", Hidden);
    MovieClip& hanasakuMC = actor("_hanasakuMC", Hidden);
    MovieClip& hachiFirstMC = actor("_hachiFirstMC", Playing);
    MovieClip& hachiHayaiMC = actor("_hachiHayaiMC", Hidden);
    MovieClip& hachiBadKuruMC = actor("_hachiBadKuruMC", Hidden);
    MovieClip& fusumaHidariMC = actor("_fusumaHidariMC", Still, Input::On);
    MovieClip& fusumaMigiMC = actor("_fusumaMigiMC", Still, Input::On);
    /// The tray of rinds, left on the veranda after the meal.
    MovieClip& saraMC = actor("_saraMC", Hidden);
    MovieClip& whiteOutMC = actor("_whiteOutMC", Hidden);
    // Left as they are placed, and not paused.
    MovieClip& uekomiMC = clip("_uekomiMC");
    MovieClip& JouroGetMC = clip("_JouroGetMC");
    MovieClip& hachimitsuGetMC = clip("_hachimitsuGetMC");

    MovieClip& kabutoHitAreaMC = clip("_kabutoHitAreaMC");
    MovieClip& jouroHitAreaMC = clip("_jouroHitAreaMC");
    MovieClip& hachimitsuHitAreaMC = clip("_hachimitsuHitAreaMC");
    MovieClip& suikaHitAreaMC = hiddenClip("_suikaHitAreaMC");
    MovieClip& hachiNoSuHitAreaMC = clip("_hachiNoSuHitAreaMC");
};

}  // namespace pellimo

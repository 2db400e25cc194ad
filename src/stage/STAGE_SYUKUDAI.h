#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 26. The boy sits over his sums, and the one in his bubble wants a 9 that nobody in the house has.
/// His sister sits on the cards 1 and 5 until a strawberry from the fridge draws her away, and the 3 has
/// slipped into the header. The kitchen's mixer adds the cards put into it and gives back the card of the
/// sum. A calculator in the TV stand, a game under the cushion, a strawberry juice for the sister and any
/// card but the 9 are traps.
class STAGE_SYUKUDAI final : public ComicStage {
public:
    explicit STAGE_SYUKUDAI(Main& main);

    void _start() override;
    void magireButtonCallBack() override;
    /// While the 3 falls the arrows are away, and the player waits for it to land.
    bool isIdle() const override;

private:
    enum Step {
        STEP_START = 2,
        STEP_CLEAR,
        STEP_BAD_DENTAKU,
        STEP_BAD_GAME,
        STEP_BAD_CHIGAU,
        STEP_BAD_KOBOSU,
        STEP_ICHIGO_MIX = 9,
        STEP_ICHIGO_MOGU,
        STEP_MIXER_IN,
        STEP_MIXER_HUTASHIME,
        STEP_MIXER_START,
    };
    enum Item {
        ITEM_NO_1 = 1,
        ITEM_NO_3,
        ITEM_NO_4,
        ITEM_NO_5,
        ITEM_NO_6,
        ITEM_NO_8,
        ITEM_NO_9,
        ITEM_NO_GAME,
        ITEM_NO_JUICE,
        ITEM_NO_ICHIGO,
        ITEM_NO_DENTAKU,
    };
    enum Sticker { kCalculator = 1, kGame, kSpiltJuice, kWrongAnswer, kRightAnswer };

    void startPlayMC() override;
    void playStep() override;

    void registerTaps();
    void registerDrops();
    /// A door of the TV stand or of the fridge, opened or shut by a tap on either of its areas.
    struct Door;
    void onDoor(Door& door, bool shutArea);
    void onCushion();
    void onGame();
    void onMixer();

    void intro();
    /// Card 3 comes to rest where it fell, and into the bar, unless an ending has begun meanwhile.
    void cardLands();
    bool endingBegun() const;
    void beginEndingHere(int step);

    void cardGoesIn(int number);
    void cardsDropIn();
    void lidCloses();
    void cardsWhirl();
    void strawberryGoesIn();
    void strawberryWhirls();
    void sisterEats();

    void answerWith(int number, int step);
    void boyAnswers();
    void boyUsesCalculator();
    void boyPlaysGame();
    void sisterSpillsJuice();

    /// Shows the card of that number in a digit clip; none for 0.
    static void dispSuziChange(MovieClip& digits, int number);
    int mixSum() const;

    // The boy at his desk.
    MovieClip& hiFirstMC = actor("_hiFirstMC", Playing);
    MovieClip& hiFirstTemaeMC = actor("_hiFirstTemaeMC", Playing);
    MovieClip& hiKizukuMC = actor("_hiKizukuMC", Hidden);
    MovieClip& hiKizukuTemaeMC = actor("_hiKizukuTemaeMC", Hidden);
    MovieClip& hiKakidashiMC = actor("_hiKakidashiMC", Hidden);
    MovieClip& hiKakidashiTemaeMC = actor("_hiKakidashiTemaeMC", Hidden);
    MovieClip& hiDentakuMC = actor("_hiDentakuMC", Hidden);
    MovieClip& hiDentakuTemaeMC = actor("_hiDentakuTemaeMC", Hidden);
    MovieClip& hiDentaku2MC = actor("_hiDentaku2MC", Hidden);
    MovieClip& hiBadGameMC = actor("_hiBadGameMC", Hidden);
    MovieClip& hiBadFaceMC = actor("_hiBadFaceMC", Hidden);
    MovieClip& hiBadFaceTemaeMC = actor("_hiBadFaceTemaeMC", Hidden);
    MovieClip& hiClearFaceMC = actor("_hiClearFaceMC", Hidden);
    MovieClip& hiClearFaceTemaeMC = actor("_hiClearFaceTemaeMC", Hidden);

    // His sister, and mother, who comes in at the end.
    MovieClip& maFirstMC = actor("_maFirstMC", Playing);
    MovieClip& maMoguMC = actor("_maMoguMC", Hidden);
    MovieClip& maTekuMC = actor("_maTekuMC", Hidden);
    MovieClip& maBadKobosuMC = actor("_maBadKobosuMC", Hidden);
    MovieClip& motherBadOkoruMC = actor("_motherBadOkoruMC", Hidden);
    MovieClip& motherBadAraraMC = actor("_motherBadAraraMC", Hidden);
    MovieClip& motherClearMC = actor("_motherClearMC", Hidden);

    // The sum, the answer, and the cards.
    MovieClip& hukidashiMC = actor("_hukidashiMC", Still);
    MovieClip& hukidashiAnswerMC = actor("_hukidashiAnswerMC", Hidden);
    MovieClip& magireMoveMC = actor("_magireMoveMC", Hidden);
    MovieClip& suziMaUnderMC = actor("_suziMaUnderMC", Still);

    // The mixer.
    MovieClip& mixerMC = actor("_mixerMC", Still);
    MovieClip& mixerIchigoInMC = actor("_mixerIchigoInMC", Hidden);
    MovieClip& mixerIchigoMawaruMC = actor("_mixerIchigoMawaruMC", Hidden);
    MovieClip& mixerSuziInMC = actor("_mixerSuziInMC", Hidden);
    MovieClip& mixerSuziMawaruMC = actor("_mixerSuziMawaruMC", Hidden);

    // The room and the kitchen.
    MovieClip& cushionMC = actor("_cushionMC", Still);
    MovieClip& tvMC = actor("_tvMC", Still);
    MovieClip& reizoMC = actor("_reizoMC", Still);
    MovieClip& tukueMC = actor("_tukueMC", Still);
    MovieClip& tukueIchigoMC = actor("_tukueIchigoMC", Hidden);
    MovieClip& tukueIchigoTabeMC = actor("_tukueIchigoTabeMC", Hidden);
    MovieClip& tukueJuiceMC = actor("_tukueJuiceMC", Hidden);
    MovieClip& tukueJuiceKoboreMC = actor("_tukueJuiceKoboreMC", Hidden);
    MovieClip& tsukueDentakuMC = actor("_tsukueDentakuMC", Hidden);
    MovieClip& whiteOutMC = actor("_whiteOutMC", Hidden);

    MovieClip& tvHidariShimeHitAreaMC = clip("_tvHidariShimeHitAreaMC");
    MovieClip& tvHidariAkeHitAreaMC = hiddenClip("_tvHidariAkeHitAreaMC");
    MovieClip& tvMigiShimeHitAreaMC = clip("_tvMigiShimeHitAreaMC");
    MovieClip& tvMigiAkeHitAreaMC = hiddenClip("_tvMigiAkeHitAreaMC");
    MovieClip& reiUeShimeHitAreaMC = clip("_reiUeShimeHitAreaMC");
    MovieClip& reiUeAkeHitAreaMC = hiddenClip("_reiUeAkeHitAreaMC");
    MovieClip& reiShitaShimeHitAreaMC = clip("_reiShitaShimeHitAreaMC");
    MovieClip& reiShitaAkeHitAreaMC = hiddenClip("_reiShitaAkeHitAreaMC");
    MovieClip& dentakuHitAreaMC = hiddenClip("_dentakuHitAreaMC");
    MovieClip& cushionHitAreaMC = clip("_cushionHitAreaMC");
    MovieClip& gameHitAreaMC = hiddenClip("_gameHitAreaMC");
    MovieClip& ichigoHitAreaMC = hiddenClip("_ichigoHitAreaMC");
    MovieClip& mixerHitAreaMC = clip("_mixerHitAreaMC");
    MovieClip& ichiHitAreaMC = hiddenClip("_ichiHitAreaMC");
    MovieClip& goHitAreaMC = hiddenClip("_goHitAreaMC");
    MovieClip& hiHitAreaMC = clip("_hiHitAreaMC");
    MovieClip& maHitAreaMC = clip("_maHitAreaMC");

    MovieClip& dentaku = tvMC.clip("_dentaku");
    MovieClip& ichigo = reizoMC.clip("_ichigo");
    MovieClip& cushionGame = cushionMC.clip("_game");
    MovieClip& print = tukueMC.clip("_print");
    MovieClip& answerDigits = hukidashiAnswerMC.clip("_in._answer._in");
    /// The slots of the cards going in, and of the cards whirling with the result.
    MovieClip* inSlots[3] = {&mixerSuziInMC.clip("_hitotsu._in"), &mixerSuziInMC.clip("_hutatsu._in"),
                             &mixerSuziInMC.clip("_mittsu._in")};
    MovieClip* whirlSlots[3] = {&mixerSuziMawaruMC.clip("_hitotsu._in"),
                                &mixerSuziMawaruMC.clip("_hutatsu._in"),
                                &mixerSuziMawaruMC.clip("_mittsu._in")};
    MovieClip& kansei = mixerSuziMawaruMC.clip("_kansei._in");

    struct Door {
        MovieClip& shut;
        MovieClip& open;
        MovieClip& openArea;
        /// What lies behind it and the area that takes it, if anything.
        MovieClip* thing;
        MovieClip* thingArea;
        std::string_view openCue;
        std::string_view shutCue;
    };
    Door tvHidari{tvMC.clip("_hidariShime"),
                  tvMC.clip("_hidariAke"),
                  tvHidariAkeHitAreaMC,
                  &dentaku,
                  &dentakuHitAreaMC,
                  "SE_TANA",
                  "SE_TANA"};
    Door tvMigi{tvMC.clip("_migiShime"),
                tvMC.clip("_migiAke"),
                tvMigiAkeHitAreaMC,
                nullptr,
                nullptr,
                "SE_TANA",
                "SE_TANA"};
    Door reiUe{reizoMC.clip("_ueShime"),
               reizoMC.clip("_ueAke"),
               reiUeAkeHitAreaMC,
               nullptr,
               nullptr,
               "SE_OPEN_REI",
               "SE_CLOSE_REI"};
    Door reiShita{reizoMC.clip("_shitaShime"),
                  reizoMC.clip("_shitaAke"),
                  reiShitaAkeHitAreaMC,
                  &ichigo,
                  &ichigoHitAreaMC,
                  "SE_OPEN_REI",
                  "SE_CLOSE_REI"};

    /// Cards in the mixer, and their numbers by slot (0 for an empty one).
    int mixerStep = 0;
    int mixNo[3] = {0, 0, 0};
    /// The number of the card put on the sum.
    int answerSuzi = 0;
    /// Passes of the boy's pencil before the white-out.
    int badCount = 0;
};

}  // namespace pellimo

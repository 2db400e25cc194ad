#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 11. The little sister has dressed up in her mother's clothes and painted her face with her mother's
/// make-up, and the boy wants it all off before their mother sees. Pull at the dress and she will not let
/// go of it; show her the candy on his bow tie, and she drops it all and follows him to the washroom. There,
/// water alone only smears the paint, and the bottle in the left cabinet is not for faces. The soap is.
class STAGE_KESYOU final : public ComicStage {
public:
    explicit STAGE_KESYOU(Main& main);

    void _start() override;

private:
    enum Step {
        STEP_START = 2,
        STEP_CLEAR,
        STEP_CLEAR_2,
        STEP_BAD_KOKERU,
        STEP_BAD_MIZU,
        STEP_BAD_IKUMOU,
        STEP_MOVE_NEXT,
        STEP_IYAIYA = 10,
    };
    enum Item { ITEM_NO_SEKKEN = 1, ITEM_NO_AME };
    enum Sticker { kTrippedOverDress = 1, kMakeUpRan, kHairGrew, kFaceWashed };

    void startPlayMC() override { playAll(maFirstMC); }
    void playStep() override;

    void onFukuMa();
    void onSekken();
    void onIkumou();
    void onSuidou();
    void onHidari();
    void onMigi();
    void onAme();

    void offerCandy();
    void washWithSoap();

    void introduce();
    void refuse();
    void tripOverDress();
    void undressForCandy();
    void growHair();
    void washWithWater();
    void soapFace();
    void comeUpClean();

    /// The boy points at his sister, as he stands between two moments.
    void pointAgain();
    /// A door and what is behind it, open or shut, with the hit areas that go with each.
    void swingDoor(MovieClip& open, MovieClip& whileOpen, MovieClip& whileShut);

    MovieClip& hiFirstMC = actor("_hiFirstMC", Playing);
    MovieClip& hiFirst2MC = actor("_hiFirst2MC", Hidden);
    MovieClip& hiYubisashiMC = actor("_hiYubisashiMC", Hidden);
    MovieClip& hiBadYubisashiMC = actor("_hiBadYubisashiMC", Hidden);
    MovieClip& hiAmeMC = actor("_hiAmeMC", Hidden);
    MovieClip& maFirstMC = actor("_maFirstMC", Still);
    MovieClip& maFirstTaikiMC = actor("_maFirstTaikiMC", Hidden);
    MovieClip& maFukuNugiMC = actor("_maFukuNugiMC", Hidden);
    MovieClip& maBadFukuKokeMC = actor("_maBadFukuKokeMC", Hidden);
    /// Her dash out of the room; the white-out comes down on it first, and it is never shown.
    MovieClip& maToppaMC = actor("_maToppaMC", Hidden);
    MovieClip& iyaiyaMC = actor("_iyaiyaMC", Hidden);
    MovieClip& iyaiya2MC = actor("_iyaiya2MC", Hidden);
    MovieClip& motherBadMC = actor("_motherBadMC", Hidden);
    MovieClip& whiteOutMC = actor("_whiteOutMC", Hidden);

    MovieClip& hiSecondMC = actor("_hiSecondMC", Hidden);
    MovieClip& hiBadSecondMC = actor("_hiBadSecondMC", Hidden);
    MovieClip& hiBadSecondHikuMC = actor("_hiBadSecondHikuMC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& maSecondMC = actor("_maSecondMC", Hidden);
    MovieClip& maKaoArauMC = actor("_maKaoArauMC", Hidden);
    MovieClip& maSekkenMC = actor("_maSekkenMC", Hidden);
    MovieClip& maClearMC = actor("_maClearMC", Hidden);
    MovieClip& maBadMizuMC = actor("_maBadMizuMC", Hidden);
    MovieClip& maBadIkumouKakaruMC = actor("_maBadIkumouKakaruMC", Hidden);
    MovieClip& maBadIkumouNobiruMC = actor("_maBadIkumouNobiruMC", Hidden);
    MovieClip& maBadIkumouMC = actor("_maBadIkumouMC", Hidden);
    MovieClip& ikumouMC = actor("_ikumouMC", Hidden);
    MovieClip& hidariTobiraMC = actor("_hidariTobiraMC", Hidden);
    MovieClip& migiTobiraMC = actor("_migiTobiraMC", Hidden);
    MovieClip& suidouMC = actor("_suidouMC", Still);

    MovieClip& fukuMaHitAreaMC = clip("_fukuMaHitAreaMC");
    MovieClip& ameHitAreaMC = clip("_ameHitAreaMC");
    MovieClip& hiHitAreaMC = clip("_hiHitAreaMC");
    MovieClip& araMaHitAreaMC = clip("_araMaHitAreaMC");
    MovieClip& sekkenHitAreaMC = hiddenClip("_sekkenHitAreaMC");
    MovieClip& ikumouHitAreaMC = hiddenClip("_ikumouHitAreaMC");
    MovieClip& suidouHitAreaMC = clip("_suidouHitAreaMC");
    MovieClip& hidariAkeHitAreaMC = clip("_hidariAkeHitAreaMC");
    MovieClip& hidariShimeHitAreaMC = hiddenClip("_hidariShimeHitAreaMC");
    MovieClip& migiAkeHitAreaMC = clip("_migiAkeHitAreaMC");
    MovieClip& migiShimeHitAreaMC = hiddenClip("_migiShimeHitAreaMC");

    /// Pulls at the sister's dress so far.
    int iyaCount = 0;
};

}  // namespace pellimo

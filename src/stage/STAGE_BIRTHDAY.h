#pragma once

#include "frame/PictureHolder.h"
#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 8. The candles are lit, and the start button has the boy blow them out. His hungry sister, the
/// wind at the open window and his father's worn popper will each get there first unless seen to.
/// Whatever happens, the mother takes a photo of it.
class STAGE_BIRTHDAY final : public ComicStage {
public:
    explicit STAGE_BIRTHDAY(Main& main);

    void _start() override;

private:
    enum Step { STEP_MA_BAD = 3, STEP_KAZE_BAD, STEP_FATHER_BAD, STEP_CLEAR };
    enum Item { ITEM_NO_KARAAGE = 1, ITEM_NO_CRACKER = 4 };
    enum Sticker { kSisterFirst = 1, kWindFirst, kDudPopper, kHappyBirthday };

    void playStep() override;
    bool startPressed() override;

    void onKaraage();
    void onCracker();
    void onWindow();
    void onUsagi() { playAll(usagiMC); }
    void feedSister();
    void givePopperToFather();
    Step chooseEnding() const;

    void sisterBlowsFirst();
    void windBlowsFirst();
    void popperFails();
    void boyBlowsCandlesOut();

    /// Plays the cues of an ending's own clip and of the camera, prints the photo at the click, and counts
    /// the hold on it.
    void follow(const MovieClip& ending);
    void printPhoto();
    void putCandlesOut();
    void dismayBoy();
    void endBadlyAfterPhoto(Sticker sticker);

    MovieClip& hiFirstMC = actor("_hiFirstMC", Playing, Input::On);
    MovieClip& hiFuuMC = actor("_hiFuuMC", Hidden);
    MovieClip& hiBadMC = actor("_hiBadMC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& maFirstMC = actor("_maFirstMC", Playing);
    MovieClip& maMoguMC = actor("_maMoguMC", Hidden);
    MovieClip& maFuuMC = actor("_maFuuMC", Hidden);
    MovieClip& maNiyariMC = actor("_maNiyariMC", Hidden);
    MovieClip& maClearMC = actor("_maClearMC", Hidden);
    MovieClip& fatherFirstMC = actor("_fatherFirstMC", Playing);
    /// His wish for a new popper, which he keeps to himself once the candles are to be blown.
    MovieClip& fatherWishMC = fatherFirstMC.clip("_hukidashi");
    MovieClip& fatherGetItemMC = actor("_fatherGetItemMC", Hidden);
    MovieClip& fatherBadHimoMC = actor("_fatherBadHimoMC", Hidden);
    MovieClip& fatherBadMC = actor("_fatherBadMC", Hidden);
    MovieClip& fatherClearMC = actor("_fatherClearMC", Hidden);
    MovieClip& fatherClearCrackerMC = actor("_fatherClearCrackerMC", Hidden);
    MovieClip& matherFirstMC = actor("_matherFirstMC", Playing);
    MovieClip& matherCameraMC = actor("_matherCameraMC", Hidden);
    PictureHolder photo_{matherCameraMC.clip("_print._photo")};
    MovieClip& fireMC = actor("_fireMC", Playing);
    MovieClip& lightMC = actor("_lightMC", Still);
    MovieClip& haikeiMC = actor("_haikeiMC", Still);
    MovieClip& windowMC = actor("_windowMC", Still);
    MovieClip& windowWindMC = actor("_windowWindMC", Hidden);
    MovieClip& isuMC = actor("_isuMC", Still);
    MovieClip& isuTemaeMC = actor("_isuTemaeMC", Still);
    MovieClip& usagiMC = actor("_usagiMC", Still);
    MovieClip& crackerMC = actor("_hiFirstMC._in._crackerMC", Still, Input::On);
    MovieClip& karaageHitAreaMC = clip("_karaageHitAreaMC");

    /// The sister has had the fried chicken.
    bool maOkFlg = false;
    /// The window is shut.
    bool windowOkFlg = false;
    /// The father holds the boy's popper.
    bool fatherOkFlg = false;
    /// Steps that have found the mother's camera clip on its last frame.
    int cameraCount = 0;
};

}  // namespace pellimo

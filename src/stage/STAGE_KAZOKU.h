#pragma once

#include "frame/PictureHolder.h"
#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 30. The whole family stands under the cherry tree for a photo, and the camera's timer waits for the
/// start button. Each of the five must be set right first: the boy's runny nose wants the tissue that grandpa
/// stands in front of, the sister sulks without her rabbit, a ladybug sits on the mother, a pigeon on the
/// father, and grandpa's mouth hangs open. Whoever is not set spoils the picture.
class STAGE_KAZOKU final : public ComicStage {
public:
    explicit STAGE_KAZOKU(Main& main);

    void _start() override;
    /// The tissue can be taken while grandpa moves aside.
    bool takesTaps() const override { return animStat == STEP_TAIKI || animStat == STEP_GCHAN_MOVE; }
    bool isIdle() const override { return animStat == STEP_TAIKI; }

private:
    enum Step {
        STEP_START = 2,
        STEP_CLEAR,
        STEP_BAD_SHIPPAI,
        STEP_GCHAN_MOVE,
        STEP_HATO_MOVE,
        STEP_MUSHI_MOVE,
        STEP_HI_MOVE,
        STEP_MA_MOVE,
    };
    enum Item { ITEM_NO_USAGI = 1, ITEM_NO_TISSUE };
    enum Tap { kTapRabbit = 1, kTapTissue, kTapPigeon, kTapLadybug, kTapGrandpa, kTapGrandpasFace };
    enum Sticker { kGrandpaGapes = 1, kLadybug, kPigeon, kSulking, kRunnyNose, kFamilyPhoto };

    void playStep() override;
    bool startPressed() override;
    void tappedTooSoon(int tap) override;

    void onUsagi();
    void onTissue();
    void onHato();
    void onMushi();
    void onGchan();
    void onGchanKao();
    void giveTissue();
    void giveRabbit();

    void grandpaMoves();
    void pigeonFlies();
    void ladybugLeaves();
    void boyBlowsHisNose();
    void sisterHugsHerRabbit();
    /// A person's moment plays until its clip reaches the last frame, and then that person is set.
    bool personIsSet(MovieClip& moment);

    /// The countdown begins: everybody who is set takes the pose, and the rest spoil the photo.
    void rollCamera();
    /// Everybody who is not set spoils the photo.
    void spoilThePhoto();
    void photoIsTaken();
    void capturePhoto();
    int peopleNotSet() const;
    /// The one person who was not set.
    Sticker whoSpoiledIt() const;

    bool allSet() const { return unlockHi && unlockMa && unlockMother && unlockFather && unlockGchan; }

    MovieClip& hiFirstMC = actor("_hiFirstMC", Playing);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& hiBadMC = actor("_hiBadMC", Hidden);
    MovieClip& maFirstMC = actor("_maFirstMC", Playing);
    MovieClip& maClearMC = actor("_maClearMC", Hidden);
    MovieClip& maBadMC = actor("_maBadMC", Hidden);
    MovieClip& fatherFirstMC = actor("_fatherFirstMC", Playing);
    MovieClip& fatherBadMC = actor("_fatherBadMC", Hidden);
    MovieClip& motherFirstMC = actor("_motherFirstMC", Playing);
    MovieClip& motherBadMC = actor("_motherBadMC", Hidden);
    MovieClip& gchanFirstMC = actor("_gchanFirstMC", Playing);
    MovieClip& gchanClearMC = actor("_gchanClearMC", Hidden);
    MovieClip& gchanTapMC = actor("_gchanTapMC", Hidden);
    MovieClip& gchanTapOpenMC = gchanTapMC.clip("_in._open");
    MovieClip& gchanTapCloseMC = gchanTapMC.clip("_in._close");
    MovieClip& gchanBadMC = actor("_gchanBadMC", Hidden);
    MovieClip& hatoMC = actor("_hatoMC", Playing);
    MovieClip& hatoTobuMC = actor("_hatoTobuMC", Hidden);
    MovieClip& usagiMC = actor("_usagiMC", Still);
    MovieClip& tissueMC = actor("_tissueMC", Still);
    MovieClip& mushiMC = actor("_mushiMC", Still);
    MovieClip& mushiNigeruMC = actor("_mushiNigeruMC", Hidden);
    MovieClip& mushiSusumuMC = actor("_mushiSusumuMC", Hidden);
    MovieClip& treeMC = actor("_treeMC", Still);
    MovieClip& countdownMC = actor("_countdownMC", Hidden);
    MovieClip& haikeiPhotoMC = actor("_haikeiPhotoMC", Hidden);
    MovieClip& photoMC = actor("_photoMC", Hidden);
    PictureHolder photo_{photoMC.clip("_in.photo")};
    MovieClip& notYetMC = actor("_notYetMC", Hidden);
    /// The last stage's celebration, round the finished photo.
    MovieClip& finaleMC = actor("_finaleMC", Hidden);

    MovieClip& usagiHitAreaMC = clip("_usagiHitAreaMC");
    MovieClip& tissueHitAreaMC = hiddenClip("_tissueHitAreaMC");
    MovieClip& hatoHitAreaMC = clip("_hatoHitAreaMC");
    MovieClip& mushiHitAreaMC = clip("_mushiHitAreaMC");
    MovieClip& gchanHitAreaMC = clip("_gchanHitAreaMC");
    MovieClip& gchanKaoHitAreaMC = clip("_gchanKaoHitAreaMC");
    MovieClip& hiHitAreaMC = clip("_hiHitAreaMC");
    MovieClip& maHitAreaMC = clip("_maHitAreaMC");

    /// The boy has blown his nose.
    bool unlockHi = false;
    /// The sister has her rabbit.
    bool unlockMa = false;
    /// The ladybug has left the mother.
    bool unlockMother = false;
    /// The pigeon has flown off the father's shoulder.
    bool unlockFather = false;
    /// Grandpa's mouth is shut; each tap on his face opens or shuts it.
    bool unlockGchan = false;
    /// Grandpa has stepped off the tissue box, this time he was tapped.
    bool grandpaAside_ = false;
    /// Start was pressed while the stage's title still covered the family: the countdown waits for it to go.
    bool cameraWaits_ = false;
};

}  // namespace pellimo

#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 23. The boy's snowman in front of grandpa's house has no face yet. Grandpa's buttons make its
/// eyes, a carrot from under the snow its nose, an acorn from the squirrel's tree its mouth, and grandpa's
/// muffler keeps it warm. The warm room behind the right door melts it, the icicle brings the roof snow
/// down on it, and a radish for a nose is too heavy for its head.
class STAGE_YUKIDARUMA final : public ComicStage {
public:
    explicit STAGE_YUKIDARUMA(Main& main);

    void _start() override;

private:
    enum Step {
        STEP_SET_DONGURI = 3,
        STEP_SET_BUTTON,
        STEP_SET_NINJIN,
        STEP_SET_MUFFLER,
        STEP_CLEAR,
        STEP_RUN_RISU,
        STEP_YUKI_DOKERU,
        STEP_BAD_TOKERU,
        STEP_BAD_DAIKON,
        STEP_BAD_YUKI,
        STEP_GET_BUTTON,
    };
    enum Item { ITEM_NO_DAIKON = 1, ITEM_NO_DONGURI, ITEM_NO_NINJIN, ITEM_NO_BUTTON, ITEM_NO_MUFFLER };
    enum Sticker { kMelted = 1, kBuried, kRadishNose, kSnowmanDone };

    /// A part of the snowman's face: the clip in which it goes on, its mark on the empty face (none for the
    /// muffler), where it stays on the face, and whether it is there.
    struct Part {
        MovieClip& goingOn;
        MovieClip* mark;
        MovieClip& onFace;
        bool set = false;
    };

    void playStep() override;

    void registerTaps();
    void registerDrops();
    void onTree();
    void onHidari();
    void onButton();
    void onMuffler();
    void onYuki();
    void setOn(Step step, Part& part);

    void squirrelRuns();
    void buttonsComeOff();
    void snowIsSwept();
    void partGoesOn(Part& part);
    void familyFinishesSnowman();

    void onMigi();
    void onTurara();
    void putRadishOn();
    void snowmanMelts();
    void roofSnowFalls();
    void radishIsTooHeavy();
    /// The faces of the melting snowman keep the parts that it had.
    void dressMeltingFaces();
    /// The face knocked askew keeps the parts that it had.
    void dressFaceAskew();
    /// The sister's dismay, and grandpa's beside her, end the play once the mishap has played out.
    void familyIsDismayed(const MovieClip& mishap, Sticker sticker, std::string_view dismay);
    bool allPartsSet() const;
    /// The boy gives up wondering, and takes what has happened.
    void boyReacts(MovieClip& reaction);

    // The family.
    MovieClip& hiFirstMC = actor("_hiFirstMC", Playing);
    MovieClip& maFirstMC = actor("_maFirstMC", Still);
    MovieClip& maBadMC = actor("_maBadMC", Hidden);
    MovieClip& maClearMoveMC = actor("_maClearMoveMC", Hidden);
    MovieClip& maClearMigiMC = actor("_maClearMigiMC", Hidden);
    MovieClip& maClearHidariMC = actor("_maClearHidariMC", Hidden);
    MovieClip& maClearMC = actor("_maClearMC", Hidden);
    MovieClip& gchanFirstMC = actor("_gchanFirstMC", Still);
    MovieClip& gchanBadMC = actor("_gchanBadMC", Hidden);
    MovieClip& gchanClearMoveMC = actor("_gchanClearMoveMC", Hidden);
    MovieClip& gchanClearMC = actor("_gchanClearMC", Hidden);
    MovieClip& tebukuroMC = actor("_tebukuroMC", Hidden);

    // The snowman, and the parts that go on it.
    MovieClip& darumaFirstBodyMC = actor("_darumaFirstBodyMC", Still);
    MovieClip& darumaFirstHeadMC = actor("_darumaFirstHeadMC", Still);
    MovieClip& darumaFacePosMC = actor("_darumaFacePosMC", Still);
    MovieClip& darumaFaceMC = actor("_darumaFaceMC", Still);
    MovieClip& darumaPartsKuchiMC = actor("_darumaPartsKuchiMC", Hidden);
    MovieClip& darumaPartsMeMC = actor("_darumaPartsMeMC", Hidden);
    MovieClip& darumaPartsHanaMC = actor("_darumaPartsHanaMC", Hidden);
    MovieClip& darumaPartsMufflerMC = actor("_darumaPartsMufflerMC", Hidden);
    MovieClip& darumaPartsDaikonMC = actor("_darumaPartsDaikonMC", Hidden);
    MovieClip& darumaPartsFallDaikonMC = actor("_darumaPartsFallDaikonMC", Hidden);
    MovieClip& darumaPartsFallMeMC = actor("_darumaPartsFallMeMC", Hidden);
    MovieClip& darumaFaceZureruMC = actor("_darumaFaceZureruMC", Hidden);

    // The snowman melting.
    MovieClip& netsuMC = actor("_netsuMC", Hidden);
    MovieClip& darumaBadTokeruAseMC = actor("_darumaBadTokeruAseMC", Hidden);
    MovieClip& darumaBadTokeru2BodyMC = actor("_darumaBadTokeru2BodyMC", Hidden);
    MovieClip& darumaBadTokeru2HeadMC = actor("_darumaBadTokeru2HeadMC", Hidden);
    MovieClip& darumaBadTokeru2FacePosMC = actor("_darumaBadTokeru2FacePosMC", Hidden);
    MovieClip& darumaBadTokeru2FaceMC = actor("_darumaBadTokeru2FaceMC", Hidden);
    MovieClip& darumaBadTokeru3BodyMC = actor("_darumaBadTokeru3BodyMC", Hidden);
    MovieClip& darumaBadTokeru3HeadMC = actor("_darumaBadTokeru3HeadMC", Hidden);
    MovieClip& darumaBadTokeru3FacePosMC = actor("_darumaBadTokeru3FacePosMC", Hidden);
    MovieClip& darumaBadTokeru3FaceMC = actor("_darumaBadTokeru3FaceMC", Hidden);
    MovieClip& darumaBadTokeru4BodyMC = actor("_darumaBadTokeru4BodyMC", Hidden);
    MovieClip& darumaBadTokeru4FacePosMC = actor("_darumaBadTokeru4FacePosMC", Hidden);
    MovieClip& darumaBadTokeru4FaceMC = actor("_darumaBadTokeru4FaceMC", Hidden);

    // The roof and its snow.
    MovieClip& turaraMC = actor("_turaraMC", Still);
    MovieClip& turaraCrashMC = actor("_turaraCrashMC", Hidden);
    MovieClip& yaneYukiFirstMC = actor("_yaneYukiFirstMC", Still);
    MovieClip& yaneYukiBadMC = actor("_yaneYukiBadMC", Hidden);
    MovieClip& darumaBadyukiFallMC = actor("_darumaBadyukiFallMC", Hidden);

    // The house, the tree and the garden.
    MovieClip& tobiraHidariMC = actor("_tobiraHidariMC", Still);
    MovieClip& tobiraMigiMC = actor("_tobiraMigiMC", Still);
    MovieClip& treeMC = actor("_treeMC", Still);
    MovieClip& risuRunMC = actor("_risuRunMC", Hidden);
    MovieClip& risuHomeMC = actor("_risuHomeMC", Hidden);
    MovieClip& yasaiKakushiMC = actor("_yasaiKakushiMC", Still);
    MovieClip& yasaiMC = actor("_yasaiMC", Still);

    MovieClip& treeHitAreaMC = clip("_treeHitAreaMC");
    MovieClip& hidariHitAreaMC = clip("_hidariHitAreaMC");
    MovieClip& migiHitAreaMC = clip("_migiHitAreaMC");
    MovieClip& buttonHitAreaMC = clip("_buttonHitAreaMC");
    MovieClip& mufflerHitAreaMC = clip("_mufflerHitAreaMC");
    MovieClip& turaraHitAreaMC = clip("_turaraHitAreaMC");
    MovieClip& yukiHitAreaMC = clip("_yukiHitAreaMC");
    MovieClip& ninjinHitAreaMC = hiddenClip("_ninjinHitAreaMC");
    MovieClip& daikonHitAreaMC = hiddenClip("_daikonHitAreaMC");
    MovieClip& yukidarumaHitAreaMC = clip("_yukidarumaHitAreaMC");

    MovieClip& treeClose = treeMC.clip("close");
    MovieClip& treeOpen = treeMC.clip("open");
    MovieClip& risu = treeMC.clip("risu");
    MovieClip& donguri = treeMC.clip("donguri");
    MovieClip& gchanButton = gchanFirstMC.clip("button");
    MovieClip& gchanBadButton = gchanBadMC.clip("button");
    MovieClip& gchanMuffler = gchanFirstMC.clip("muffler");
    MovieClip& gchanBadMuffler = gchanBadMC.clip("muffler");
    /// The boy's wish, which he lets go of in every ending, and his moments.
    MovieClip& hiWish = hiFirstMC.clip("_wish");
    MovieClip& hiTaiki = hiFirstMC.clip("_taiki");
    MovieClip& hiGaan = hiFirstMC.clip("_gaan");
    MovieClip& hiYatta = hiFirstMC.clip("_yatta");

    Part kuchi{darumaPartsKuchiMC, &darumaFacePosMC.clip("kuchi"), darumaFaceMC.clip("kuchi")};
    Part me{darumaPartsMeMC, &darumaFacePosMC.clip("me"), darumaFaceMC.clip("me")};
    Part hana{darumaPartsHanaMC, &darumaFacePosMC.clip("hana"), darumaFaceMC.clip("hana")};
    Part muffler{darumaPartsMufflerMC, nullptr, darumaFaceMC.clip("muffler")};
};

}  // namespace pellimo

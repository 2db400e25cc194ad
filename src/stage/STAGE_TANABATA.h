#pragma once

#include <vector>

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 29. On the evening of the star festival the boy, as the cowherd, waits across the Milky Way from
/// the weaver girl. Four hearts make her a bouquet: the one on the bridge, one that floats down the river,
/// one on a cloud and one in his own hair bun. Called over with nothing, or with too few hearts, she is let
/// down; the peach that floats down the river hatches a baby that charms her, and the moon, tapped, turns
/// the night into the next morning.
class STAGE_TANABATA final : public ComicStage {
public:
    explicit STAGE_TANABATA(Main& main);

    void _start() override;
    /// Binds the four hearts into a bouquet once all of them are in the bar.
    void callBackItemGet(int no) override;

private:
    enum Step {
        STEP_START = 2,
        STEP_CLEAR,
        STEP_BAD_MOMOTAROU,
        STEP_BAD_NEXT_DAY = 6,
        STEP_GET_HASHI,
        STEP_STANDBY,
        STEP_SET_HEART,
        STEP_SET_HANATABA,
        STEP_BAD_TEBURA,
        STEP_BAD_KAZE,
    };
    enum Item { ITEM_NO_HEART = 1, ITEM_NO_HEART_2, ITEM_NO_HEART_3, ITEM_NO_HEART_4, ITEM_NO_HANATABA };
    enum Sticker { kEmptyHanded = 1, kPeachBaby, kBlownAway, kNextMorning, kBouquet };
    /// What the boy holds: hearts one to three, and four once he has the bouquet.
    static constexpr int kBouquetCount = 4;

    void startPlayMC() override;
    void playStep() override;

    void onKawaHeart();
    void onKawaMomo();
    void onHashiHeart();
    void onKumoHeart();
    void onHiHead();
    void onOrihime();
    void onMoon();
    /// The boy takes what was dropped on him once his head is still.
    void standBy(Step next);

    void walkIn();
    void idle();
    void heartComesOffBridge();
    void waitForBoy();
    void heartGoesToBoy();
    void bouquetGoesToBoy();
    void weaverComes();
    void clear();
    void emptyHanded();
    void windTakesHearts();
    void peachHatches();
    void nextMorning();

    /// The river heart is sent down the river once, as the peach passes its mark.
    void startRiverHeart();
    /// The peach, and the river heart, leave the river at the end of their passes.
    void leaveRiver();
    /// The boy's let-down: the silly sound as it first comes round, and the end once it has.
    void sulk(MovieClip& boy, Sticker sticker);
    /// The boy at rest, whichever clip he is in now.
    MovieClip& boyAtRest();
    bool boyIsStill() const;
    void shutBun();
    void changeGetHeartDisp(int count);
    /// Shows on a clip of him the hearts that the boy holds, each of the colour of the one given, in the
    /// order they were given.
    void holdHearts(MovieClip& holder);
    /// Shows the hearts that the boy holds, or his bouquet, on a clip of him.
    void dressWithGifts(MovieClip& boy);
    /// Places the clip where the peach in the river is now, at the peach's size.
    void putAtPeach(MovieClip& clip);

    // The boy.
    MovieClip& hiTekutekuMC = actor("_hiTekutekuMC", Still);
    MovieClip& hiFirstMC = actor("_hiFirstMC", Hidden);
    MovieClip& hiHaveHeartDefMC = actor("_hiHaveHeartDefMC", Hidden);
    MovieClip& hiHaveHeartMC = actor("_hiHaveHeartMC", Hidden);
    MovieClip& hiHaveHanabataMC = actor("_hiHaveHanabataMC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& hiBadBikkuriMC = actor("_hiBadBikkuriMC", Hidden);
    MovieClip& hiBadBikkuriHeartMC = actor("_hiBadBikkuriHeartMC", Hidden);
    MovieClip& hiBadTeburaMC = actor("_hiBadTeburaMC", Hidden);
    MovieClip& hiBadKazeMC = actor("_hiBadKazeMC", Hidden);
    MovieClip& heartBadKazeMC = actor("_heartBadKazeMC", Hidden);
    MovieClip& hiBadMomoBikkuriMC = actor("_hiBadMomoBikkuriMC", Hidden);
    MovieClip& hiBadMomoBikkuriHeartMC = actor("_hiBadMomoBikkuriHeartMC", Hidden);
    MovieClip& hiBadMomoBikkuriHanaMC = actor("_hiBadMomoBikkuriHanaMC", Hidden);
    MovieClip& hiBadMomoGaanMC = actor("_hiBadMomoGaanMC", Hidden);
    MovieClip& hiBadMomoGaanHeartMC = actor("_hiBadMomoGaanHeartMC", Hidden);
    MovieClip& hiBadNextDayMC = actor("_hiBadNextDayMC", Hidden);

    // The weaver girl.
    MovieClip& orihimeTekutekuMC = actor("_orihimeTekutekuMC", Still);
    MovieClip& orihimeHashiMC = actor("_orihimeHashiMC", Hidden);
    MovieClip& orihimeClearMC = actor("_orihimeClearMC", Hidden);
    MovieClip& orihimeBadTeburaMC = actor("_orihimeBadTeburaMC", Hidden);
    MovieClip& orihimeBadKazeMC = actor("_orihimeBadKazeMC", Hidden);
    MovieClip& orihimeBadNextDayMC = actor("_orihimeBadNextDayMC", Hidden);

    // The river, the bridge and the sky. The peach and the river heart hide themselves on their frame 1.
    MovieClip& momoMC = actor("_momoMC", Still, Input::On);
    MovieClip& momoUmareruMC = actor("_momoUmareruMC", Hidden);
    MovieClip& momotarouMC = actor("_momotarouMC", Hidden);
    MovieClip& heartKawaMC = actor("_heartKawaMC", Hidden, Input::On);
    MovieClip& heartKumoMC = actor("_heartKumoMC", Still);
    MovieClip& bridgeMC = actor("_bridgeMC", Still, Input::On);
    MovieClip& bridgeKieruMC = actor("_bridgeKieruMC", Hidden);
    MovieClip& amanogawaMC = actor("_amanogawaMC", Playing);
    MovieClip& moonMC = actor("_moonMC", Still);
    MovieClip& haikeiCircleMC = actor("_haikeiCircleMC", Still);
    MovieClip& dispTodayMC = actor("_dispTodayMC", Hidden);
    MovieClip& dispDayMC = actor("_dispDayMC", Hidden);

    MovieClip& heartHashiHitAreaMC = clip("_heartHashiHitAreaMC");
    MovieClip& heartKumoHitAreaMC = clip("_heartKumoHitAreaMC");
    MovieClip& hiHeadHitAreaMC = clip("_hiHeadHitAreaMC");
    MovieClip& orihimeHitAreaMC = clip("_orihimeHitAreaMC");
    MovieClip& moonHitAreaMC = clip("_moonHitAreaMC");
    MovieClip& hiHitAreaMC = clip("_hiHitAreaMC");

    MovieClip& momoIn = momoMC.clip("_in");
    MovieClip& baby = momotarouMC.clip("_baby");
    MovieClip& bridgeHeart = bridgeMC.clip("heart");
    MovieClip& fadingBridgeHeart = bridgeKieruMC.clip("_in").clip("heart");

    /// Hearts handed to the boy: 0 to 3, and `kBouquetCount` once he holds the bouquet.
    int getHeartCount = 0;
    bool heartStartFlg = false;
    /// Where `STEP_STANDBY` goes once the boy is still.
    Step nextStep = STEP_SET_HEART;
    /// The heart dropped on him last, which he takes once he is still.
    Item dropped_ = ITEM_NO_HEART;
    /// The hearts he has been handed, in order.
    std::vector<Item> given_;
    /// The bouquet is made in the bar once a play.
    bool bouquetMade_ = false;
    bool sulkSounded_ = false;
};

}  // namespace pellimo

#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 18. On the last day of term the boy stands at the school gate with more than he can carry, a
/// 100-yen coin in his pocket and a coin phone beside him. The coin buys a tea at the vending machine down
/// the street, where a delivery man bustles beside his hand cart; the tea sends him on a break, and his cart
/// takes the boy's things home. The coin in the phone calls for help instead: mother, grandpa or a limousine.
class STAGE_NIMOTSU final : public ComicStage {
public:
    explicit STAGE_NIMOTSU(Main& main);

    void _start() override;
    /// Also in the call, while the bubble waits for a choice.
    bool takesTaps() const override;
    /// Only in the idle step, and only with the view on the boy's tile, where the button stands.
    bool takesStart() const override { return animStat == STEP_TAIKI && tileNowNo == kBoyTile; }

private:
    enum Step {
        STEP_START = 2,
        STEP_CLEAR,
        STEP_BAD_SONOMAMA,
        STEP_BAD_MOTHER,
        STEP_BAD_GCHAN,
        STEP_BAD_LIM,
        STEP_GET_OCHA,
        STEP_OCHA_IRANAI,
        STEP_OCHA_HAITATSU,
        STEP_DAISYA_STANDBY,
        STEP_CALL_STANDBY,
        STEP_DAISHA_DAME = 14,
    };
    enum Item { ITEM_NO_100 = 1, ITEM_NO_OCHA, ITEM_NO_DAISYA };
    enum Sticker { kCarriedItAll = 1, kCalledMother, kCalledGrandpa, kCalledLimousine, kByCart };

    /// The tile of the boy, the phone and the start button; the delivery man and the machine are on tile 1.
    static constexpr int kBoyTile = 2;

    /// A choice in the bubble: whom the boy calls, and how that call goes on.
    struct Call {
        int step;
        MovieClip& answer;
    };

    void startPlayMC() override { playAll(hiFirstTekuMC); }
    void playStep() override;
    bool startPressed() override;

    void onDaisya();
    void onDaisha2();
    void choose(const Call& call);

    void buyTea();
    void phone();
    void loadCart();
    void handTeaOver();
    /// The boy does not want the tea, and it goes back to the bar.
    void turnTeaDown();

    void walksIn();
    void deliveryManWorks();
    void machineRuns();
    void teaTurnedDown();
    void teaHandedOver();
    void cartLoaded();
    void deliveryManRefuses();
    void dials();
    /// What every call does first: once the phone has rung and the choice has closed, the boy listens to
    /// the answer. True in the step in which the answer begins.
    bool ringsAndAnswers(MovieClip& answer);
    void callsMother();
    void callsGrandpa();
    void callsLimousine();
    void goesHomeWithCart();
    void goesHomeCarryingAll();
    /// A short step is over: back to idle, with the buttons as the tile allows.
    void backToIdle();
    /// The buttons are out of use while a short step runs.
    void busy();

    static bool standsOn(const MovieClip& clip, std::string_view label) {
        return clip.currentLabel() == label;
    }

    MovieClip& hiFirstTekuMC = actor("_hiFirstTekuMC", Still);
    MovieClip& hiFirstMC = actor("_hiFirstMC", Hidden);
    MovieClip& hiSonomamaMC = actor("_hiSonomamaMC", Hidden);
    MovieClip& hiOchaMC = actor("_hiOchaMC", Hidden);
    MovieClip& hiClearGo1MC = actor("_hiClearGo1MC", Hidden);
    MovieClip& hiClearGo2MC = actor("_hiClearGo2MC", Hidden);
    MovieClip& hiDenwaKakeMC = actor("_hiDenwaKakeMC", Hidden);
    MovieClip& hiDenwaKake2MC = actor("_hiDenwaKake2MC", Hidden);
    MovieClip& hiDenwaGaanMC = actor("_hiDenwaGaanMC", Hidden);
    MovieClip& hiDenwaNikkoriMC = actor("_hiDenwaNikkoriMC", Hidden);
    MovieClip& hiBadGchanMC = actor("_hiBadGchanMC", Hidden);
    MovieClip& hiLimTaikiMC = actor("_hiLimTaikiMC", Hidden);
    MovieClip& hiLimNoruMC = actor("_hiLimNoruMC", Hidden);
    MovieClip& gchanTojoMC = actor("_gchanTojoMC", Hidden);
    MovieClip& gchanNimotsuMC = actor("_gchanNimotsuMC", Hidden);
    MovieClip& gchanGikkuriMC = actor("_gchanGikkuriMC", Hidden);
    MovieClip& limMC = actor("_limMC", Hidden);
    MovieClip& untenTojoMC = actor("_untenTojoMC", Hidden);
    MovieClip& untenNoruMC = actor("_untenNoruMC", Hidden);
    MovieClip& denwaMC = actor("_denwaMC", Still);
    MovieClip& hukidashiMC = actor("_hukidashiMC", Hidden);
    MovieClip& hukidashiMotherMC = actor("_hukidashiMotherMC", Hidden);
    MovieClip& hukidashiGchanMC = actor("_hukidashiGchanMC", Hidden);
    MovieClip& hukidashiLimMC = actor("_hukidashiLimMC", Hidden);
    MovieClip& zihankiMC = actor("_zihankiMC", Still);
    MovieClip& inMoneyTextMC = actor("_inMoneyTextMC", Hidden);
    MovieClip& haitatsuBataMC = actor("_haitatsuBataMC", Still);
    MovieClip& haitatsuTaikiMC = actor("_haitatsuTaikiMC", Hidden);
    MovieClip& haitatsuDameMC = actor("_haitatsuDameMC", Hidden);
    MovieClip& haitatsuWatashiMC = actor("_haitatsuWatashiMC", Hidden);
    MovieClip& haitatsuOchaMC = actor("_haitatsuOchaMC", Hidden);
    MovieClip& daisyaItemMC = actor("_daisyaItemMC", Hidden);
    MovieClip& iemaeHaikeiMC = actor("_iemaeHaikeiMC", Hidden);
    MovieClip& iemaeHaikeiYugataMC = actor("_iemaeHaikeiYugataMC", Hidden);
    MovieClip& iemaeHiClearMC = actor("_iemaeHiClearMC", Hidden);
    MovieClip& iemaeMotherClearMC = actor("_iemaeMotherClearMC", Hidden);
    MovieClip& iemaeHiBadMC = actor("_iemaeHiBadMC", Hidden);
    /// The boy home at dusk after mother's answer, with her on the sofa in the window.
    MovieClip& iemaeHiMotherMC = actor("_iemaeHiMotherMC", Hidden);
    MovieClip& iemaeLimMC = actor("_iemaeLimMC", Hidden);
    MovieClip& iemaeUntenMC = actor("_iemaeUntenMC", Hidden);
    MovieClip& iemaeHiLimMC = actor("_iemaeHiLimMC", Hidden);
    MovieClip& iemaeMotherMC = actor("_iemaeMotherMC", Hidden);
    MovieClip& whiteOutMC = actor("_whiteOutMC", Hidden);
    /// The tea in the machine's tray, and the delivery man's refusal.
    MovieClip& zihankiOchaMC = zihankiMC.clip("_ocha");
    MovieClip& dameMC = haitatsuDameMC.clip("dame");

    MovieClip& daisyaHitAreaMC = hiddenClip("_daisyaHitAreaMC");
    MovieClip& motherHitAreaMC = hiddenClip("_motherHitAreaMC");
    MovieClip& gchanHitAreaMC = hiddenClip("_gchanHitAreaMC");
    MovieClip& untenHitAreaMC = hiddenClip("_untenHitAreaMC");
    MovieClip& daisha2HitAreaMC = hiddenClip("_daisha2HitAreaMC");
    MovieClip& zihankiHitAreaMC = clip("_zihankiHitAreaMC");
    MovieClip& denwaHitAreaMC = clip("_denwaHitAreaMC");
    MovieClip& hiHitAreaMC = clip("_hiHitAreaMC");
    MovieClip& haitatsuHitAreaMC = hiddenClip("_haitatsuHitAreaMC");

    const Call kMother_{STEP_BAD_MOTHER, hukidashiMotherMC};
    const Call kGrandpa_{STEP_BAD_GCHAN, hukidashiGchanMC};
    const Call kLimousine_{STEP_BAD_LIM, hukidashiLimMC};
};

}  // namespace pellimo

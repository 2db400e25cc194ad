#pragma once

#include <array>
#include <optional>

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 22. At the family restaurant the little sister wants orange juice, and the boy takes her cup to the
/// drink bar. But the juice machine is out of order: a sign is taped over it, it is locked, and a lump of ice
/// is stuck in its pipe. The clerk that the bell calls wears the key on her apron. Soup and coffee are no
/// good to the sister, mixing them is worse, and juice poured past the ice bursts out of the machine.
class STAGE_DRINK final : public ComicStage {
public:
    explicit STAGE_DRINK(Main& main);

    void _start() override;

private:
    enum Step {
        STEP_START = 2,
        STEP_CLEAR,
        STEP_BAD_BUSHAA,
        STEP_BAD_MAZUI,
        STEP_FIRST_SOUP,
        STEP_FIRST_JUICE,
        STEP_FIRST_COFFEE,
        STEP_SECOND_SOUP,
        STEP_SECOND_JUICE,
        STEP_SECOND_COFFEE,
        STEP_HAGARERU,
        STEP_KAGI_GET = 14,
        STEP_KAGI_AKE,
        STEP_BAD_YABANOMU = 19,
    };
    enum Item { ITEM_NO_KAGI = 1, ITEM_NO_KARA, ITEM_NO_JUICE, ITEM_NO_COFFEE, ITEM_NO_SOUP, ITEM_NO_YABA };
    /// What is in the cup; also the place of its picture among those of a cup.
    enum Drink { kEmpty, kSoup, kJuice, kCoffee, kMixed };
    enum Sticker { kNotThisOne = 1, kJuiceBurst, kMysteryMix, kGulpedJuice };
    /// How far the juice machine has been mended.
    enum Machine { kLocked, kUnlocked, kWorking };

    /// One of the three places where a cup is filled, and the clips that show the boy filling it there.
    struct Counter {
        Drink drink;
        Step firstStep;
        Step secondStep;
        /// The boy in the few frames between taking the cup over and pouring.
        MovieClip& boy;
        /// Where that clip stands here, when it serves more than one place.
        std::optional<double> boyX;
        /// The cup as it is taken over, and in the boy's hands at the bar again when the pour is over.
        MovieClip& cup;
        /// The pour into the empty cup, and into a filled one.
        MovieClip& firstPour;
        MovieClip& secondPour;
    };

    void startPlayMC() override { playAll(maFirstMC); }
    void playStep() override;
    void tappedTooSoon(int tap) override;

    void onKoshochu();
    void onPinpon();
    void onKagi();
    void onJuiceMachineOpen();
    void onJuiceMachineClose();
    void onKoori();

    void acceptCup(Item cup);
    void unlock();
    void fillCup(const Counter& counter, bool hidesOpenInside);
    void burst();
    void handOver(Step step);

    void introduce();
    void waitAtBar();
    void peelSign();
    void takeKey();
    void turnKey();
    void pourFromMachine();
    void pourSoup();
    void machineBursts();
    void sisterDrinks();

    /// The pour is over and its popup has been seen: the boy is back at the bar with the new cup.
    void backToBar();
    /// The cup, in the boy's hands again, filled with what the pour made.
    void cupComesBack();
    void openDoor();
    /// The boy pushes the open door shut before he sets off with the cup, and his clips wait for him.
    void shutDoorBehindHim(const Counter& counter);
    bool clerkShown() const;
    bool pouringSecond() const { return pouredFrom_ && animStat == pouredFrom_->secondStep; }
    /// The item of a cup that holds this.
    static Item itemOf(Drink drink);
    /// Shows the picture of what the cup holds in the clip's `_drink`, and no other.
    static void changeDrinkDisp(MovieClip& holder, int drink);

    // The sister's table
    MovieClip& hiFirstMC = actor("_hiFirstMC", Playing);
    MovieClip& hiStartAnimMC = actor("_hiStartAnimMC", Hidden);
    MovieClip& hiMottekitaMC = actor("_hiMottekitaMC", Hidden);
    MovieClip& hiBadMC = actor("_hiBadMC", Hidden);
    MovieClip& hiGuuMC = actor("_hiGuuMC", Hidden);
    MovieClip& maFirstMC = actor("_maFirstMC", Still);
    MovieClip& maOnegaiMC = actor("_maOnegaiMC", Hidden);
    MovieClip& hukidashiMC = actor("_hukidashiMC", Hidden);
    MovieClip& hukidashiOutMC = actor("_hukidashiOutMC", Hidden);
    MovieClip& maUketoriMC = actor("_maUketoriMC", Hidden);
    MovieClip& maNomuMC = actor("_maNomuMC", Hidden);
    MovieClip& maUmaiMC = actor("_maUmaiMC", Hidden);
    MovieClip& maNomuMazuMC = actor("_maNomuMazuMC", Hidden);
    MovieClip& maMazuMC = actor("_maMazuMC", Hidden);
    MovieClip& maYabaMC = actor("_maYabaMC", Hidden);
    MovieClip& whiteOutMC = actor("_whiteOutMC", Hidden);

    // The drink bar
    MovieClip& hiStartAnim2MC = actor("_hiStartAnim2MC", Hidden);
    MovieClip& hiTaikiMC = actor("_hiTaikiMC", Hidden);
    MovieClip& hiSosoguMachiMC = actor("_hiSosoguMachiMC", Hidden);
    MovieClip& hiSosoguMachiCoffeeMC = actor("_hiSosoguMachiCoffeeMC", Hidden);
    MovieClip& hiBadJuiceMC = actor("_hiBadJuiceMC", Hidden);
    MovieClip& girlKuruMC = actor("_girlKuruMC", Hidden);
    MovieClip& girlChumonMC = actor("_girlChumonMC", Hidden, Input::On);
    MovieClip& girlModoruMC = actor("_girlModoruMC", Hidden, Input::On);
    MovieClip& koshochuMC = actor("_koshochuMC", Still, Input::On);
    MovieClip& juiceKikaiMC = actor("_juiceKikaiMC", Still, Input::On);
    MovieClip& sosogiguchiJuiceMC = actor("_sosogiguchiJuiceMC", Still);
    MovieClip& sosogiguchiCoffeeMC = actor("_sosogiguchiCoffeeMC", Still);
    MovieClip& kagiakeAnimMC = actor("_kagiakeAnimMC", Hidden);
    MovieClip& juiceKikaiNakaMC = actor("_juiceKikaiNakaMC", Hidden, Input::On);
    MovieClip& doorShutsMC = actor("_doorShutsMC", Hidden);
    MovieClip& bushaaMC = actor("_bushaaMC", Hidden);
    /// The clock that says "not yet" by the key, while the boy is too busy to take it.
    MovieClip& notYetMC = actor("_notYetMC", Hidden);
    MovieClip& soupNabeHutaMC = actor("_soupNabeHutaMC", Still);
    MovieClip& soupZyunbiMC = actor("_soupZyunbiMC", Hidden);
    MovieClip& juiceZyunbiMC = actor("_juiceZyunbiMC", Hidden);
    MovieClip& coffeeZyunbiMC = actor("_coffeeZyunbiMC", Hidden);
    MovieClip& soupSosogiFirstMC = actor("_soupSosogiFirstMC", Hidden);
    MovieClip& soupSosogiSecondMC = actor("_soupSosogiSecondMC", Hidden);
    MovieClip& soupSosogiSecond2MC = actor("_soupSosogiSecond2MC", Hidden);
    MovieClip& juiceSosogiMC = actor("_juiceSosogiMC", Hidden);
    MovieClip& coffeeSosogiMC = actor("_coffeeSosogiMC", Hidden);
    MovieClip& juiceSosogi2MC = actor("_juiceSosogi2MC", Hidden);
    MovieClip& coffeeSosogi2MC = actor("_coffeeSosogi2MC", Hidden);

    MovieClip& soupHitAreaMC = clip("_soupHitAreaMC");
    MovieClip& juiceHitAreaMC = clip("_juiceHitAreaMC");
    MovieClip& coffeeHitAreaMC = clip("_coffeeHitAreaMC");
    MovieClip& maHitAreaMC = clip("_maHitAreaMC");
    MovieClip& pinponHitAreaMC = clip("_pinponHitAreaMC");
    MovieClip& closeHitAreaMC = hiddenClip("_closeHitAreaMC");

    /// The key on the clerk's apron while she takes the order, and the one that she takes away again.
    MovieClip& chumon_ = girlChumonMC.clip("_in");
    MovieClip& tapArea_ = chumon_.clip("tapArea");
    MovieClip& kagi_ = chumon_.clip("_kagi");
    MovieClip& modoruKagi_ = girlModoruMC.clip("_kagi");
    MovieClip& koori_ = juiceKikaiNakaMC.clip("_koori");
    MovieClip& kooriToreru_ = juiceKikaiNakaMC.clip("_kooriToreru");

    const std::array<Counter, 3> counters_{{
        {kSoup, STEP_FIRST_SOUP, STEP_SECOND_SOUP, hiSosoguMachiMC, -150, soupZyunbiMC, soupSosogiSecondMC,
         soupSosogiSecond2MC},
        {kJuice, STEP_FIRST_JUICE, STEP_SECOND_JUICE, hiSosoguMachiMC, 0, juiceZyunbiMC, juiceSosogiMC,
         juiceSosogi2MC},
        {kCoffee, STEP_FIRST_COFFEE, STEP_SECOND_COFFEE, hiSosoguMachiCoffeeMC, std::nullopt, coffeeZyunbiMC,
         coffeeSosogiMC, coffeeSosogi2MC},
    }};
    const Counter& soupPot_ = counters_[0];
    const Counter& juiceMachine_ = counters_[1];
    const Counter& coffeeMachine_ = counters_[2];

    /// What the cup holds.
    Drink drinkStatus = kEmpty;
    /// The pour has made its drink and asked for it; the next step takes the boy back to the bar.
    bool drinkGetFlg = false;
    Machine juiceKikaiStep = kLocked;
    /// Where the cup is being filled, or was last.
    const Counter* pouredFrom_ = nullptr;
};

}  // namespace pellimo

#pragma once

#include <array>

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 4. Fresh from the bath, the boy longs for cold milk, but it costs 120 yen and he has 100. Grandpa
/// is good for ten, and so is an auntie with stiff shoulders. The two cheaper drinks are best left alone.
class STAGE_SENTO final : public ComicStage {
public:
    explicit STAGE_SENTO(Main& main);

    void _start() override;

private:
    enum Step {
        STEP_GCHAN_OPEN = 3,
        STEP_GCHAN,
        STEP_KATATATAKI_START,
        STEP_KATATATAKI,
        STEP_ZIHANKI_OSU,
        STEP_ZIHANKI_POP_MOVE,
        STEP_BAD_MAZU = 10,
        STEP_BAD_ACHI,
        STEP_CLEAR,
        STEP_PUSH_100,
        STEP_PUSH_110,
        STEP_PUSH_120,
        STEP_IN_MONEY_DELAY,
    };
    enum Item { ITEM_NO_10 = 1, ITEM_NO_100, ITEM_NO_KATATATAKI };
    /// A drink's number is also that of its picture and of its ending's sticker.
    enum DrinkNo { kNoDrink, kGreenJuice, kHotSoup, kMilk };

    /// One column of the price panel, and what comes of buying it.
    struct Drink {
        DrinkNo no;
        int price;
        MovieClip& button;
        MovieClip& hitArea;
        Step pushStep;
        MovieClip& ending;
        Step endingStep;
        EndTag endTag;
    };

    void playStep() override;

    void onKaban();
    void onNoren();
    void onGchan();
    void onOba();
    void onZihankiPop();
    void onPop();
    void onPrice(const Drink& drink);

    void acceptCoin(Item coin, int yen);
    void insertMoney(int yen);
    void reloadPopButton(bool _soundOn = false);
    void offerMassage();

    void grandpaComesOut();
    void grandpaGivesCoin();
    void boyMeetsAuntie();
    void boyMassages();
    void panelMoves();
    void coinDrops();
    void priceIsPressed();
    void boyBuys();
    void boyDrinks();

    const Drink& boughtDrink() const { return drinks_.at(std::size_t(buyDrinkNo - 1)); }

    MovieClip& hiFirstMC = actor("_hiFirstMC", Playing);
    MovieClip& hiPushBtnMC = actor("_hiPushBtnMC", Hidden);
    MovieClip& hiObaMC = actor("_hiObaMC", Hidden);
    MovieClip& obaFirstMC = actor("_obaFirstMC", Playing);
    MovieClip& ObaDeaiMC = actor("_ObaDeaiMC", Hidden);
    MovieClip& kataTatakiMC = actor("_kataTatakiMC", Hidden);
    MovieClip& obaSukkiriMC = actor("_obaSukkiriMC", Hidden);
    MovieClip& kabanMC = actor("_kabanMC", Still);
    MovieClip& norenMC = actor("_norenMC", Still, Input::On);
    MovieClip& gchanMC = actor("_norenMC._gchanMC", Hidden);
    MovieClip& zihankiMC = actor("_zihankiMC", Still, Input::On);
    MovieClip& zihankiOutMC = actor("_zihankiOutMC", Still);
    MovieClip& nomimonoMC = actor("_zihankiOutMC._nomimonoMC", Still);
    MovieClip& zihankiPopMC = actor("_zihankiPopMC", Hidden, Input::On);
    MovieClip& inMoneyTextMC = actor("_inMoneyTextMC", Hidden);
    MovieClip& hiBadMazuMC = actor("_hiBadMazuMC", Hidden);
    MovieClip& hiBadAchiMC = actor("_hiBadAchiMC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& kabanHitAreaMC = clip("_kabanHitAreaMC");
    MovieClip& norenHitAreaMC = clip("_norenHitAreaMC");
    MovieClip& gchanHitAreaMC = hiddenClip("_gchanHitAreaMC");
    MovieClip& obaHitAreaMC = hiddenClip("_obaHitAreaMC");
    MovieClip& zihankiPopMoneyHitAreaMC = clip("_zihankiPopMoneyHitAreaMC");
    /// The part of the price panel that slides in and out.
    MovieClip& panel_ = zihankiPopMC.clip("_in");

    const std::array<Drink, 3> drinks_{{
        {kGreenJuice, 100, panel_.clip("_in._100"), hiddenClip("_money100HitAreaMC"), STEP_PUSH_100,
         hiBadMazuMC, STEP_BAD_MAZU, EndTag::BAD},
        {kHotSoup, 110, panel_.clip("_in._110"), hiddenClip("_money110HitAreaMC"), STEP_PUSH_110, hiBadAchiMC,
         STEP_BAD_ACHI, EndTag::BAD},
        {kMilk, 120, panel_.clip("_in._120"), hiddenClip("_money120HitAreaMC"), STEP_PUSH_120, hiClearMC,
         STEP_CLEAR, EndTag::CLEAR},
    }};

    /// The yen in the machine.
    int inMoney = 0;
    DrinkNo buyDrinkNo = kNoDrink;
};

}  // namespace pellimo

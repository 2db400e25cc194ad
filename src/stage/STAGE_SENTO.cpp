/*
 * Runs a small errand for coins that ends at a drinks machine. Taps and drops start a step,
 * playStep watches that step's clip, and the stage then returns to STEP_TAIKI, ready for the next
 * move. The player begins with the 100 coin and can earn two tens, one from the man behind the
 * curtain and one from the woman who is given a massage, which makes 120. inMoney gathers what has
 * been put in, and buyDrinkNo, set when a price is pressed, decides which drink's clips and ending
 * follow.
 */
#include "stage/STAGE_SENTO.h"

#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/Tutility.h"
#include "platform/display/TextField.h"

namespace pellimo {
namespace {

constexpr int kItemCount = 5;
constexpr double kSecondsForCoinToDrop = 1;
/// The boy waits for the hot can this much further right, which is where its ending begins.
constexpr double kHotSoupShift = 13;

constexpr int kBagOpenFrame = 2;
constexpr int kBagEmptyFrame = 3;
constexpr int kCurtainOpenFrame = 2;
constexpr int kCoinGivenFrame = 2;
constexpr int kButtonLitFrame = 2;

const Cue kCues[] = {
    {"SE_GAAN"},
    {"SE_ACHI"},
    {"SE_ASARU"},
    {"SE_IN_MONEY"},
    {"SE_NOREN"},
    {"SE_GOKUGOKU"},
    {"SE_KATATATAKI"},
    {"SE_ZIPPER"},
    {"SE_FALL_BIN"},
    {"SE_ZIHANKI_BTN"},
    {"SE_OKANETARINAI"},
    {"SE_BUTTON"},
    {"SE_PYUI"},
    {"SE_GOKU"},
    {"SE_GOKU_2", {"SE_GOKU"}},
    {"SE_GOKU_3", {"SE_GOKU"}},
    {"SE_KATATATAKI_2", {"SE_KATATATAKI"}},
    {"SE_OISHI", {"SE_CLEAR"}, "SE_GOKUGOKU"},
};

}  // namespace

STAGE_SENTO::STAGE_SENTO(Main& main) : ComicStage(main, "SENTO", kCues) {
    initItemArr(kItemCount);
    // In this file the slot serves as a target for dropped coins, not for taps.
    Tutility::toEnabled(zihankiPopMoneyHitAreaMC, false);
    getNoPopItem(ITEM_NO_100);
}

void STAGE_SENTO::_start() {
    onTap(kabanHitAreaMC, [this] { onKaban(); });
    onTap(norenHitAreaMC, [this] { onNoren(); });
    onTap(gchanHitAreaMC, [this] { onGchan(); });
    onTap(clip("_zihankiPopHitAreaMC"), [this] { onZihankiPop(); });
    onTap(zihankiPopMC.clip("_haikei"), [this] { onPop(); });
    onTap(obaHitAreaMC, [this] { onOba(); });
    // Each handler keeps a reference to its entry in drinks_, so that list must not be rebuilt or
    // resized once the stage has started.
    for (const Drink& drink : drinks_) onTap(drink.hitArea, [this, &drink] { onPrice(drink); });
    onDrop(
        ITEM_NO_KATATATAKI, obaFirstMC, [this] { offerMassage(); },
        [this] { return !zihankiPopMC.visible(); });
    acceptCoin(ITEM_NO_10, 10);
    acceptCoin(ITEM_NO_100, 100);
}

// STEP_TAIKI has no case, so nothing is watched while the stage rests. The price steps share one
// handler and so do the endings, since boughtDrink() tells them apart.
void STAGE_SENTO::playStep() {
    switch (animStat) {
        case STEP_GCHAN_OPEN: return grandpaComesOut();
        case STEP_GCHAN: return grandpaGivesCoin();
        case STEP_KATATATAKI_START: return boyMeetsAuntie();
        case STEP_KATATATAKI: return boyMassages();
        case STEP_ZIHANKI_POP_MOVE: return panelMoves();
        case STEP_IN_MONEY_DELAY: return coinDrops();
        case STEP_PUSH_100:
        case STEP_PUSH_110:
        case STEP_PUSH_120: return priceIsPressed();
        case STEP_ZIHANKI_OSU: return boyBuys();
        case STEP_BAD_MAZU:
        case STEP_BAD_ACHI:
        case STEP_CLEAR: return boyDrinks();
    }
}

// The bag's own frame is its state: the first tap opens it, and the second empties it and gives
// the item.
void STAGE_SENTO::onKaban() {
    if (passes(kabanMC, "close")) {
        kabanMC.gotoAndStop(kBagOpenFrame);
        soundContorol("SE_ZIPPER");
    } else if (passes(kabanMC, "open")) {
        kabanMC.gotoAndStop(kBagEmptyFrame);
        pickUp(ITEM_NO_KATATATAKI, kabanHitAreaMC);
    }
}

void STAGE_SENTO::onNoren() {
    norenMC.gotoAndStop(kCurtainOpenFrame);
    gchanMC.play();
    norenHitAreaMC.setVisible(false);
    soundContorol("SE_NOREN");
    changeAnimStat(STEP_GCHAN_OPEN);
}

void STAGE_SENTO::onGchan() {
    // Hidden at the tap, so his coin can be asked for once. grandpaGivesCoin hands it over when
    // his inner clip has ended.
    gchanHitAreaMC.setVisible(false);
    gchanMC.clip("_in").play();
    changeAnimStat(STEP_GCHAN);
}

// Her hit area is shown by boyMassages, so this ten comes after the massage.
void STAGE_SENTO::onOba() {
    obaSukkiriMC.clip("_in").gotoAndStop(kCoinGivenFrame);
    pickUp(ITEM_NO_10, obaHitAreaMC);
}

void STAGE_SENTO::onZihankiPop() {
    zihankiPopMC.setVisible(true);
    panel_.gotoAndPlay("POP_OPEN");
    soundContorol("SE_BUTTON");
    changeAnimStat(STEP_ZIHANKI_POP_MOVE);
}

void STAGE_SENTO::onPop() {
    panel_.gotoAndPlay("POP_CLOSE");
    soundContorol("SE_BUTTON");
    changeAnimStat(STEP_ZIHANKI_POP_MOVE);
}

void STAGE_SENTO::onPrice(const Drink& drink) {
    // The exact price is enough. With 100 in, a drink at 110 is refused with a sound, and the
    // money stays in for the next coin.
    if (inMoney < drink.price) return soundContorol("SE_OKANETARINAI");
    buyDrinkNo = drink.no;
    soundContorol("SE_ZIHANKI_BTN");
    const auto juiceBitmap =
        Bitmap::centred(main.bitmapDataMaster->getItemBmp("DrinkMC_" + std::to_string(drink.no)));
    // Clears the holder first, so that it shows this drink alone.
    nomimonoMC.removeChildren();
    nomimonoMC.addChild(juiceBitmap);
    drink.button.gotoAndPlay("push");
    beginEnding(drink.pushStep);
}

/// A coin goes into the open panel's slot, where it takes a moment to count, or straight into the machine.
void STAGE_SENTO::acceptCoin(Item coin, int yen) {
    const auto intoSlot = [this, yen] {
        insertMoney(yen);
        changeAnimStat(STEP_IN_MONEY_DELAY);
    };
    onDrop(coin, zihankiPopMoneyHitAreaMC, intoSlot, [this] { return zihankiPopMC.visible(); });
    onDrop(coin, zihankiMC, [this, yen] {
        insertMoney(yen);
        reloadPopButton();
    });
}

// Coins add up: a 100 followed by a 10 makes the display read 110.
void STAGE_SENTO::insertMoney(int yen) {
    inMoney += yen;
    inMoneyTextMC.setVisible(true);
    inMoneyTextMC.textField("_inText").setText(std::to_string(inMoney));
    soundContorol("SE_IN_MONEY");
}

// Buttons are lit here and never put out, which fits a sum that only grows. The sound is tested
// against the first drink alone, so drinks_ has to begin with the cheapest, or a button could
// light in silence.
void STAGE_SENTO::reloadPopButton(bool _soundOn) {
    for (const Drink& drink : drinks_) {
        if (inMoney >= drink.price) drink.button.gotoAndStop(kButtonLitFrame);
    }
    if (_soundOn && inMoney >= drinks_.front().price) soundContorol("SE_PYUI");
}

void STAGE_SENTO::offerMassage() {
    changeAnimStat(STEP_KATATATAKI_START);
    change(hiFirstMC, hiObaMC);
}

void STAGE_SENTO::grandpaComesOut() {
    if (!atLastFrame(gchanMC)) return;
    gchanHitAreaMC.setVisible(true);
    changeAnimStat(STEP_TAIKI);
}

void STAGE_SENTO::grandpaGivesCoin() {
    if (!atLastFrame(gchanMC.clip("_in"))) return;
    getItem(ITEM_NO_10);
    changeAnimStat(STEP_TAIKI);
}

void STAGE_SENTO::boyMeetsAuntie() {
    // hiObaMC stays on its last frame, so without the visibility test this branch would repeat at
    // every step and the meeting would never reach its end.
    if (!ObaDeaiMC.visible() && atLastFrame(hiObaMC)) {
        change(obaFirstMC, ObaDeaiMC);
    } else if (atLastFrame(ObaDeaiMC)) {
        changeAnimStat(STEP_KATATATAKI);
        hide(hiObaMC, ObaDeaiMC);
        show(kataTatakiMC);
        soundContorol("SE_KATATATAKI");
    }
}

void STAGE_SENTO::boyMassages() {
    listenTo(kataTatakiMC.clip("_hiPokapokaMC"));
    if (!atLastFrame(kataTatakiMC)) return;
    change(kataTatakiMC, hiFirstMC);
    obaSukkiriMC.setVisible(true);
    obaSukkiriMC.play();
    // From here the woman can be tapped for her coin.
    obaHitAreaMC.setVisible(true);
    changeAnimStat(STEP_TAIKI);
}

// Serves both directions, and the label reached tells which one has ended. Prices take taps only
// when the panel is fully open. Hiding it after closing also matters to the drops, which look at
// its visibility to choose between slot and massage.
void STAGE_SENTO::panelMoves() {
    const bool open = passes(panel_, "OPEN_END");
    if (!open && !passes(panel_, "CLOSE_END")) return;
    for (const Drink& drink : drinks_) drink.hitArea.setVisible(open);
    if (!open) hide(zihankiPopMC);
    changeAnimStat(STEP_TAIKI);
}

void STAGE_SENTO::coinDrops() {
    if (!waited(kSecondsForCoinToDrop)) return;
    changeAnimStat(STEP_TAIKI);
    reloadPopButton(true);
}

// First the pressed button plays to its end, then the panel closes, and on the panel's last frame
// the boy steps up to the machine.
void STAGE_SENTO::priceIsPressed() {
    listenTo(zihankiOutMC);
    if (passes(boughtDrink().button, "end")) {
        panel_.gotoAndPlay("POP_CLOSE");
    } else if (atLastFrame(panel_)) {
        change(hiFirstMC, hiPushBtnMC);
        changeAnimStat(STEP_ZIHANKI_OSU);
    }
}

void STAGE_SENTO::boyBuys() {
    listenTo(zihankiOutMC);
    // The machine starts while the boy is still pressing, so two clips run side by side. If he
    // finishes first, he goes back to standing and waits. The machine's last frame starts the
    // ending, and it is tested first in case both end together.
    if (passes(hiPushBtnMC, "BTN_POINT")) playAll(zihankiOutMC);
    if (atLastFrame(zihankiOutMC)) {
        hide(hiFirstMC, nomimonoMC, inMoneyTextMC);
        show(boughtDrink().ending);
        changeAnimStat(boughtDrink().endingStep);
    } else if (atLastFrame(hiPushBtnMC)) {
        moveOn(hiPushBtnMC, hiFirstMC);
        hiFirstMC.clip("_hukidashi").setVisible(false);
        if (buyDrinkNo == kHotSoup) hiFirstMC.setX(hiFirstMC.x() + kHotSoupShift);
    }
}

// The chosen drink supplies the clip, the end tag and the number passed to end(), so a drink's
// ending is changed in its entry and not here.
void STAGE_SENTO::boyDrinks() {
    const Drink& drink = boughtDrink();
    listenTo(drink.ending);
    if (atLastFrame(drink.ending)) end(drink.endTag, drink.no);
}

}  // namespace pellimo

#include "stage/STAGE_DRINK.h"

#include "frame/Tutility.h"

namespace pellimo {
namespace {

constexpr int kBarTile = 2;
/// The taps, numbered as they are registered.
enum Tap { kTapSign = 1, kTapBell, kTapKey, kTapMachine, kTapDoor, kTapIce };
/// By the top right of the key that the clerk holds out.
constexpr Point kByTheKey{880 + 596, 540};
/// Steps that find her delight on its last frame before the boy's pose and the fanfare, and before the end.
constexpr int kClearPoseHold = 3;
constexpr int kClearEndHold = 6;
/// Steps that find the boy's dismay on its last frame before the play ends.
constexpr int kDismayHold = 4;

/// The pictures of a cup, by what it holds.
constexpr std::array<std::string_view, 5> kCupPictures = {"_kara", "_soup", "_juice", "_coffee", "_yaba"};

/// Where the boy begins to pour, and where his clips go back to when the cup is in his hands again.
constexpr std::string_view kPourBegins = "fade_in_end";
constexpr std::string_view kReady = "fade_in_start";
/// The cup's frame, in the boy's hands at the bar once more.
constexpr std::string_view kCupInHand = "in_hand";
/// Where the clips of his setting off begin when he must first push the juice machine's door shut.
constexpr std::string_view kShutsDoor = "shuts_door";

const Cue kCues[] = {
    {"SE_MIZUBASYA"},
    {"SE_SUITEKI"},
    {"SE_SUITEKI_2", {"SE_SUITEKI"}},
    {"SE_KOORI"},
    {"SE_SOSOGU"},
    {"SE_DADADA"},
    {"SE_FUTASHIME"},
    {"SE_EKIDERU"},
    {"SE_KAWAII"},
    {"SE_PINPON"},
    {"SE_BUTTON_KA"},
    {"SE_LION_KIZUKU"},
    {"SE_KIRA"},
    {"SE_PIRA"},
    {"SE_PUCHI"},
    {"SE_KAGISIMERU"},
    {"SE_PARTS"},
    {"SE_OPEN_REI"},
    {"SE_CLOSE_REI"},
    {"SE_ZIHANKI_BTN"},
    {"SE_PAKU"},
    {"SE_GOKU"},
    {"SE_GOKU_2", {"SE_GOKU"}},
    {"SE_GOKU_3", {"SE_GOKU"}},
    {"SE_OCHIKOMI"},
    {"SE_KOTON"},
    {"SE_KOTON_2", {"SE_KOTON"}},
    {"SE_KOTON_3", {"SE_KOTON"}},
    {"SE_KOTON_4", {"SE_KOTON"}},
    {"SE_MANUKE"},
    {"SE_GAAN"},
};

}  // namespace

STAGE_DRINK::STAGE_DRINK(Main& main) : ComicStage(main, "DRINK", kCues) {
    tileWarpMode = true;
    initItemArr(ITEM_NO_YABA);
}

void STAGE_DRINK::_start() {
    // The ice shivers in its pipe until it is tapped out; the machine's door is shut.
    koori_.play();
    kooriToreru_.setVisible(false);
    moveBtnVisible(false);

    onTap(koshochuMC, [this] { onKoshochu(); });
    onTap(pinponHitAreaMC, [this] { onPinpon(); });
    onTap(tapArea_, [this] { onKagi(); });
    onTap(juiceHitAreaMC, [this] { onJuiceMachineOpen(); });
    onTap(closeHitAreaMC, [this] { onJuiceMachineClose(); });
    onTap(koori_, [this] { onKoori(); });

    refuseDrop(ITEM_NO_KAGI, juiceHitAreaMC, [this] { return koshochuMC.visible(); });
    onDrop(ITEM_NO_KAGI, juiceHitAreaMC, [this] { unlock(); });
    for (const Item cup : {ITEM_NO_KARA, ITEM_NO_JUICE, ITEM_NO_COFFEE, ITEM_NO_SOUP, ITEM_NO_YABA})
        acceptCup(cup);

    changeAnimStat(STEP_START);
    // A retry plays the whole intro, without waiting for the title call.
    if (skipsIntro()) startPlayMC();
}

/// The zones on which a cup can be let go, in the order in which they are tried: the three places to fill it,
/// other than the one it was filled at, and then the sister, unless it is still empty.
void STAGE_DRINK::acceptCup(Item cup) {
    // The boy shuts the open juice machine as he goes to fill a cup, except the mixed drink, which the
    // machine refuses while it stands open.
    const bool hidesOpenInside = cup != ITEM_NO_YABA;
    const auto pourAt = [this, hidesOpenInside](const Counter& counter) {
        return [this, &counter, hidesOpenInside] { fillCup(counter, hidesOpenInside); };
    };
    if (cup != ITEM_NO_SOUP) onDrop(cup, soupHitAreaMC, pourAt(soupPot_));
    if (cup != ITEM_NO_JUICE) {
        refuseDrop(cup, juiceHitAreaMC, [this, cup] {
            return koshochuMC.visible() || (cup == ITEM_NO_YABA && juiceKikaiNakaMC.visible());
        });
        onDrop(cup, juiceHitAreaMC,
               [this, pour = pourAt(juiceMachine_)] { juiceKikaiStep == kWorking ? pour() : burst(); });
    }
    if (cup != ITEM_NO_COFFEE) onDrop(cup, coffeeHitAreaMC, pourAt(coffeeMachine_));
    if (cup == ITEM_NO_KARA) return;
    refuseDrop(cup, maHitAreaMC, [this] { return clerkShown(); });
    const Step ending = cup == ITEM_NO_JUICE  ? STEP_CLEAR
                        : cup == ITEM_NO_YABA ? STEP_BAD_YABANOMU
                                              : STEP_BAD_MAZUI;
    onDrop(cup, maHitAreaMC, [this, ending] { handOver(ending); });
}

void STAGE_DRINK::playStep() {
    switch (animStat) {
        case STEP_START: return introduce();
        case STEP_TAIKI: return waitAtBar();
        case STEP_HAGARERU: return peelSign();
        case STEP_KAGI_GET: return takeKey();
        case STEP_KAGI_AKE: return turnKey();
        case STEP_FIRST_SOUP:
        case STEP_SECOND_SOUP: return pourSoup();
        case STEP_FIRST_JUICE:
        case STEP_SECOND_JUICE:
        case STEP_FIRST_COFFEE:
        case STEP_SECOND_COFFEE: return pourFromMachine();
        case STEP_BAD_BUSHAA: return machineBursts();
        case STEP_CLEAR:
        case STEP_BAD_MAZUI:
        case STEP_BAD_YABANOMU: return sisterDrinks();
    }
}

// The player.

void STAGE_DRINK::tappedTooSoon(int tap) {
    // The key that the clerk holds out while the boy is busy pouring or peeling says "not yet": she waits
    // for him at the window until he is back at the bar.
    if (tap != kTapKey || animStat == STEP_CLEAR || animStat == STEP_BAD_BUSHAA ||
        animStat == STEP_BAD_MAZUI || animStat == STEP_BAD_YABANOMU)
        return;
    notYet(notYetMC, kByTheKey);
}

void STAGE_DRINK::onKoshochu() {
    changeAnimStat(STEP_HAGARERU);
    Tutility::toEnabled(koshochuMC, false);
    playAll(koshochuMC);
    soundContorol("SE_PIRA");
}

void STAGE_DRINK::onPinpon() {
    if (clerkShown()) return;
    soundContorol("SE_PINPON");
    show(girlKuruMC);
}

void STAGE_DRINK::onKagi() {
    changeAnimStat(STEP_KAGI_GET);
    tapArea_.setVisible(false);
    // She stands and talks on while the key comes off her apron.
    girlChumonMC.stop();
    kagi_.gotoAndPlay(1);
    soundContorol("SE_PUCHI");
}

void STAGE_DRINK::onJuiceMachineOpen() {
    if (koshochuMC.visible() || juiceKikaiNakaMC.visible() || juiceKikaiStep == kLocked) return;
    soundContorol("SE_OPEN_REI");
    openDoor();
}

void STAGE_DRINK::onJuiceMachineClose() {
    soundContorol("SE_CLOSE_REI");
    // Behind the door the ice goes on shivering.
    juiceKikaiNakaMC.setVisible(false);
    closeHitAreaMC.setVisible(false);
}

void STAGE_DRINK::onKoori() {
    soundContorol("SE_PARTS");
    koori_.setVisible(false);
    kooriToreru_.setVisible(true);
    kooriToreru_.play();
    juiceKikaiStep = kWorking;
}

void STAGE_DRINK::unlock() {
    changeAnimStat(STEP_KAGI_AKE);
    playAll(kagiakeAnimMC);
}

void STAGE_DRINK::fillCup(const Counter& counter, bool hidesOpenInside) {
    pouredFrom_ = &counter;
    changeAnimStat(drinkStatus == kEmpty ? counter.firstStep : counter.secondStep);
    hide(hiTaikiMC);
    if (counter.boyX) counter.boy.setX(*counter.boyX);
    show(counter.boy);
    changeDrinkDisp(counter.cup, drinkStatus);
    show(counter.cup);
    if (hidesOpenInside && juiceKikaiNakaMC.visible()) shutDoorBehindHim(counter);
}

void STAGE_DRINK::shutDoorBehindHim(const Counter& counter) {
    juiceKikaiNakaMC.setVisible(false);
    closeHitAreaMC.setVisible(false);
    // The door swings shut over the inside as it was, with the ice where it is.
    doorShutsMC.clip("_koori").setVisible(koori_.visible());
    doorShutsMC.clip("_kooriToreru").setVisible(kooriToreru_.visible());
    replay(doorShutsMC);
    counter.boy.gotoAndPlay(kShutsDoor);
    counter.cup.gotoAndPlay(kShutsDoor);
}

void STAGE_DRINK::burst() {
    beginEnding(STEP_BAD_BUSHAA);
    pouredFrom_ = &juiceMachine_;
    hide(hiTaikiMC);
    hiSosoguMachiMC.setX(*juiceMachine_.boyX);
    show(hiSosoguMachiMC);
    changeDrinkDisp(juiceZyunbiMC, drinkStatus);
    show(juiceZyunbiMC);
    if (juiceKikaiNakaMC.visible()) shutDoorBehindHim(juiceMachine_);
}

void STAGE_DRINK::handOver(Step step) {
    beginEnding(step);
    hide(hukidashiMC);
    show(hukidashiOutMC);
    // He comes over from the bar with the cup.
    playAll(hiMottekitaMC);
    soundContorol("SE_PAKU");
    hide(maFirstMC);
    changeDrinkDisp(maUketoriMC.clip("_in"), drinkStatus);
    show(maUketoriMC);
}

// The sister's wish, and the way to the drink bar.

void STAGE_DRINK::introduce() {
    moveBtnVisible(false);
    if (!hukidashiMC.visible() && atLastFrame(maFirstMC)) {
        soundContorol("SE_LION_KIZUKU");
        show(hukidashiMC);
    } else if (hiFirstMC.visible() && passes(hukidashiMC, "next_move")) {
        hide(hiFirstMC);
        show(hiStartAnimMC);
        getItem(ITEM_NO_KARA);
    } else if (passes(hiStartAnimMC, "hi_start")) {
        maOnegaiMC.setVisible(false);
        maFirstMC.setVisible(true);
    } else if (!whiteOutMC.visible() && finished(hiStartAnimMC)) {
        // He has gone out of the picture on the right; the white hides the way over to the bar.
        whiteOut(whiteOutMC);
    } else if (hiStartAnimMC.visible() && passes(whiteOutMC, kWhiteLabel)) {
        jumpRight();
        hide(hiStartAnimMC);
        show(hiStartAnim2MC);
    } else if (passes(whiteOutMC, kWhiteEndLabel)) {
        putAway(whiteOutMC);
    } else if (finished(hiStartAnim2MC)) {
        changeAnimStat(STEP_TAIKI);
        moveBtnVisible(true);
        hide(hiStartAnim2MC);
        changeDrinkDisp(hiTaikiMC, kEmpty);
        reveal(hiTaikiMC);
    }
}

// The drink bar.

void STAGE_DRINK::waitAtBar() {
    if (tileNowNo == kBarTile && juiceKikaiNakaMC.visible() && koori_.visible()) listenTo(koori_);
    // The clerk comes when the bell calls her, takes the order, and goes back to the kitchen.
    if (finished(girlKuruMC)) {
        putAway(girlKuruMC);
        girlChumonMC.setVisible(true);
        girlChumonMC.gotoAndPlay(1);
        chumon_.gotoAndPlay(1);
    } else if (finished(girlChumonMC)) {
        girlChumonMC.setVisible(false);
        girlChumonMC.gotoAndStop(1);
        girlModoruMC.setVisible(true);
        girlModoruMC.gotoAndPlay(1);
        girlModoruMC.clip("_in").gotoAndPlay(1);
    } else if (finished(girlModoruMC)) {
        girlModoruMC.setVisible(false);
        girlModoruMC.gotoAndStop(1);
    }
}

void STAGE_DRINK::peelSign() {
    moveBtnVisible(false);
    if (!atLastFrame(koshochuMC)) return;
    changeAnimStat(STEP_TAIKI);
    hide(koshochuMC);
    moveBtnVisible(true);
}

void STAGE_DRINK::takeKey() {
    moveBtnVisible(false);
    if (!atLastFrame(kagi_)) return;
    changeAnimStat(STEP_TAIKI);
    getItem(ITEM_NO_KAGI);
    kagi_.setVisible(false);
    modoruKagi_.setVisible(false);
    moveBtnVisible(true);
    girlChumonMC.play();
}

void STAGE_DRINK::turnKey() {
    moveBtnVisible(false);
    listenTo(kagiakeAnimMC);
    if (!atLastFrame(kagiakeAnimMC)) return;
    changeAnimStat(STEP_TAIKI);
    juiceKikaiStep = kUnlocked;
    soundContorol("SE_OPEN_REI");
    openDoor();
    moveBtnVisible(true);
}

void STAGE_DRINK::openDoor() {
    // The door swings open on its own timeline; the ice inside keeps its own time.
    juiceKikaiNakaMC.setVisible(true);
    juiceKikaiNakaMC.gotoAndPlay(1);
    closeHitAreaMC.setVisible(true);
}

// Pouring. The boy sets the cup down and reaches for the machine; from then on the pour's own clips show him.

void STAGE_DRINK::pourFromMachine() {
    moveBtnVisible(false);
    const Counter& counter = *pouredFrom_;
    MovieClip& pour = pouringSecond() ? counter.secondPour : counter.firstPour;
    listenTo(counter.boy);
    if (!drinkGetFlg && !pour.visible() && passes(counter.boy, kPourBegins)) {
        soundContorol("SE_DADADA");
        soundContorol("SE_SOSOGU");
        if (pouringSecond()) changeDrinkDisp(pour, drinkStatus);
        show(pour);
        hide(counter.cup);
    } else if (finished(pour)) {
        hide(pour);
        cupComesBack();
        stopSound("SE_DADADA");
    } else if (drinkGetFlg) {
        backToBar();
    }
}

void STAGE_DRINK::pourSoup() {
    moveBtnVisible(false);
    const Counter& counter = *pouredFrom_;
    MovieClip& second = pouringSecond() ? counter.secondPour : counter.firstPour;
    if (!drinkGetFlg && soupNabeHutaMC.visible() && passes(counter.boy, kPourBegins)) {
        soundContorol("SE_FUTASHIME");
        soupNabeHutaMC.setVisible(false);
        show(soupSosogiFirstMC);
    } else if (finished(soupSosogiFirstMC)) {
        soundContorol("SE_SOSOGU");
        hide(soupSosogiFirstMC);
        if (pouringSecond()) changeDrinkDisp(second, drinkStatus);
        show(second);
        hide(counter.cup);
    } else if (finished(second)) {
        if (pouringSecond()) soundContorol("SE_FUTASHIME");
        hide(second);
        if (pouringSecond()) stopSound("SE_SOSOGU");
        cupComesBack();
        soupNabeHutaMC.setVisible(true);
    } else if (drinkGetFlg) {
        backToBar();
        soupSosogiFirstMC.gotoAndStop(1);
    }
}

void STAGE_DRINK::cupComesBack() {
    const Counter& counter = *pouredFrom_;
    drinkStatus = pouringSecond() ? kMixed : counter.drink;
    changeDrinkDisp(counter.cup, drinkStatus);
    counter.cup.setVisible(true);
    counter.cup.gotoAndStop(kCupInHand);
    drinkGetFlg = true;
    getItem(itemOf(drinkStatus));
}

void STAGE_DRINK::backToBar() {
    const Counter& counter = *pouredFrom_;
    drinkGetFlg = false;
    hide(counter.boy, counter.cup);
    changeDrinkDisp(hiTaikiMC, drinkStatus);
    reveal(hiTaikiMC);
    counter.boy.gotoAndStop(kReady);
    counter.cup.gotoAndStop(kReady);
    if (pouringSecond()) counter.secondPour.gotoAndStop(1);
    changeAnimStat(STEP_TAIKI);
    moveBtnVisible(true);
}

// The endings.

void STAGE_DRINK::machineBursts() {
    moveBtnVisible(false);
    MovieClip& hitBoy = hiBadJuiceMC.clip("_in");
    listenTo(hiSosoguMachiMC, bushaaMC, hiBadJuiceMC, hitBoy);
    if (bushaaMC.currentFrame() == 1 && passes(hiSosoguMachiMC, kPourBegins)) {
        soundContorol("SE_DADADA");
        playAll(bushaaMC);
    } else if (passes(bushaaMC, "SE_MIZUBASYA")) {
        stopSound("SE_DADADA");
        hide(hiSosoguMachiMC);
        show(hiBadJuiceMC);
    } else if (atLastFrame(bushaaMC)) {
        end(EndTag::BAD, kJuiceBurst);
    }
}

void STAGE_DRINK::sisterDrinks() {
    moveBtnVisible(false);
    const bool clear = animStat == STEP_CLEAR;
    MovieClip& drinking = clear ? maNomuMC : maNomuMazuMC;
    MovieClip& reaction = clear ? maUmaiMC : animStat == STEP_BAD_MAZUI ? maMazuMC : maYabaMC;
    listenTo(drinking);
    if (finished(maUketoriMC)) {
        soundContorol("SE_GOKU");
        hide(maUketoriMC);
        changeDrinkDisp(drinking.clip("_in"), drinkStatus);
        show(drinking);
    } else if (finished(drinking)) {
        soundContorol(clear ? "SE_KAWAII" : "SE_OCHIKOMI");
        hide(drinking);
        changeDrinkDisp(clear ? reaction.clip("_in") : reaction, drinkStatus);
        show(reaction);
    } else if (clear) {
        const int held = holdOn(maUmaiMC);
        if (held == kClearPoseHold) {
            hiMottekitaMC.setVisible(false);
            reveal(hiGuuMC);
            soundContorol(kClearCue);
        } else if (held == kClearEndHold) {
            end(EndTag::CLEAR, kGulpedJuice);
        }
    } else if (hiMottekitaMC.visible() && atLastFrame(reaction)) {
        hide(hiMottekitaMC);
        show(hiBadMC);
    } else {
        endAfterHold(hiBadMC, EndTag::BAD2, animStat == STEP_BAD_MAZUI ? kNotThisOne : kMysteryMix,
                     kDismayHold);
    }
}

STAGE_DRINK::Item STAGE_DRINK::itemOf(Drink drink) {
    constexpr std::array<Item, 5> items = {ITEM_NO_KARA, ITEM_NO_SOUP, ITEM_NO_JUICE, ITEM_NO_COFFEE,
                                           ITEM_NO_YABA};
    return items.at(std::size_t(drink));
}

bool STAGE_DRINK::clerkShown() const {
    return girlKuruMC.visible() || girlChumonMC.visible() || girlModoruMC.visible();
}

void STAGE_DRINK::changeDrinkDisp(MovieClip& holder, int drink) {
    if (drink < kEmpty || drink > kMixed) return;
    MovieClip& cup = holder.clip("_drink");
    for (std::size_t each = 0; each < kCupPictures.size(); ++each) {
        cup.clip(kCupPictures[each]).setVisible(int(each) == drink);
    }
}

}  // namespace pellimo

/*
 * Runs the stage as a state machine: tap and drop handlers set animStat and start clips, and
 * playStep then watches those clips and moves on when they reach a frame or a label. An episode
 * with the mixer or the sister takes the arrows away, and gives them back as it returns to
 * STEP_TAIKI, where playStep does nothing but look after the falling card. mixerStep and mixNo
 * carry the cards from one drop to the next until the whirl has handed out the card of their sum.
 * Every ending starts through beginEndingHere and is closed by a call of end in its own step
 * method.
 */
#include "stage/STAGE_SYUKUDAI.h"

#include <algorithm>
#include <numeric>

#include "frame/Main.h"
#include "frame/Tutility.h"
#include "save/Pro.h"

namespace pellimo {
namespace {

// Items are numbered from 1, so the count is also the number of the last one, ITEM_NO_DENTAKU.
constexpr int kItemCount = 11;

/// The number cards: the item of each, and the number that it shows. The mixer gives back the card of
/// its sum, and only these sums can be made from the 1, the 3 and the 5.
struct Card {
    int item;
    int number;
};
// 1+3=4, 1+5=6, 3+5=8 and 1+3+5=9; a card whirled alone comes back as itself. Item and number part
// ways from the second row on, so the one must never stand in for the other. No number occurs
// twice, which lets itemOfNumber search by it.
constexpr Card kCards[] = {{1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 8}, {7, 9}};
constexpr int kAnswer = 9;

/// The digit clip has one child for each number that a card can show.
constexpr std::string_view kDigits[] = {"_1", "_3", "_4", "_5", "_6", "_8", "_9"};

/// A card drops into the mixer's next slot from its label, and rests on the frame after it.
constexpr std::string_view kSlotLabels[] = {"hitotsu", "hutatsu", "mittsu"};
// cardsDropIn compares the current frame with these for equality, so they must stay the very
// frames on which the clip rests: 6 after the first card, 12 after the second, 18 after the third.
constexpr int kSlotRests[] = {6, 12, 18};
constexpr std::string_view kLidCloses = "hutashime";

constexpr std::string_view kProblemShown = "syutugen";
constexpr std::string_view kCushionFirst = "ikkaime";
constexpr std::string_view kCushionSecond = "nikaime";
constexpr std::string_view kCushionOff = "nikaime_start";
/// The boy plays on until mother is at the door, and starts when she speaks.
constexpr int kGameUntilMother = 36;
constexpr std::string_view kCaught = "bad_start";
constexpr std::string_view kCalculatorTaken = "dentaku_next_step";
constexpr std::string_view kSpills = "koboreru";
// The answer bubble is given its digit at this label, and halts at the next one until boyAnswers
// plays it on.
constexpr std::string_view kAnswerIn = "changeSuzi";
constexpr std::string_view kAnswerHeld = "stop";
/// Passes of the pencil before mother sees the sheet.
constexpr int kWritingPasses = 6;

const Cue kCues[] = {
    {"SE_PUNIN"},
    {"SE_PUNIN_2", {"SE_PUNIN"}},
    {"SE_PUNIN_3", {"SE_PUNIN"}},
    {"SE_MOVE_CURSOR"},
    {"SE_MOVE_CURSOR_2", {"SE_MOVE_CURSOR"}},
    {"SE_MOVE_CURSOR_3", {"SE_MOVE_CURSOR"}},
    {"SE_PA"},
    {"SE_PA_2", {"SE_PA"}},
    {"SE_PA_3", {"SE_PA"}},
    {"SE_PA_4", {"SE_PA"}},
    {"SE_PARTS"},
    {"SE_PARTS_2", {"SE_PARTS"}},
    {"SE_PARTS_3", {"SE_PARTS"}},
    {"SE_GRASS_TAORERU"},
    {"SE_ZIKAKU"},
    {"SE_POKAN"},
    {"SE_LION_KIZUKU"},
    {"SE_TANA"},
    {"SE_OPEN_REI"},
    {"SE_CLOSE_REI"},
    {"SE_CUSHION"},
    {"SE_OCHIKOMI"},
    {"SE_DADADA"},
    {"SE_GAAN"},
    {"SE_KAWAII"},
    {"SE_PAKU"},
    // The lid opens on the whirled cards, and the motor stops.
    {"SE_FUTASHIME", {"SE_FUTASHIME"}, "SE_DADADA"},
    {"SE_KIRAN"},
    {"SE_ACHI"},
};

// Turns a sum back into the item to hand out: 6 gives item 5. A number that is on no card, such as
// 7, gives 0, which is no item.
int itemOfNumber(int number) {
    const auto card = std::ranges::find(kCards, number, &Card::number);
    return card == std::end(kCards) ? 0 : card->item;
}

}  // namespace

STAGE_SYUKUDAI::STAGE_SYUKUDAI(Main& main) : ComicStage(main, "SYUKUDAI", kCues) {
    initItemArr(kItemCount);
}

// Sets every digit clip to show nothing and registers the handlers before the first step is set. A
// skipped intro still passes through STEP_START, then ends up where intro() would have left it:
// the sum shown, the arrows there and STEP_TAIKI set.
void STAGE_SYUKUDAI::_start() {
    hide(tvHidari.open, tvMigi.open, reiUe.open, reiShita.open);
    // The card in the header starts from the header, however far a tall screen has raised it.
    magireMoveMC.setY(magireMoveMC.y() - 2 * main.pro->topSa());
    // The boy's area has no tap of its own; it serves as the target for the game and the
    // calculator.
    Tutility::toEnabled(hiHitAreaMC, false);
    for (MovieClip* slot : inSlots) dispSuziChange(*slot, 0);
    for (MovieClip* slot : whirlSlots) dispSuziChange(*slot, 0);
    dispSuziChange(kansei, 0);
    dispSuziChange(answerDigits, 0);
    registerTaps();
    registerDrops();
    changeAnimStat(STEP_START);
    moveBtnVisible(false);
    if (skipsIntro()) {
        // The bubble is put straight on the frame where it rests once shown. Left on its first frame, it
        // would play from there when an ending sends it out of the boy's head, stop again where it rests, and
        // the calculator's and the console's endings would wait for its last frame for ever.
        hukidashiMC.gotoAndStop(kProblemShown);
        MovieClip& problem = hukidashiMC.clip("_in");
        problem.gotoAndStop(problem.totalFrames());
        moveBtnVisible(true);
        changeAnimStat(STEP_TAIKI);
    }
}

void STAGE_SYUKUDAI::startPlayMC() {
    playAll(hukidashiMC);
}

// Both areas of a door lead to onDoor, and the flag tells it which of the two was tapped. The
// areas of things that are still covered start hidden, so their handlers can be registered here
// from the outset.
void STAGE_SYUKUDAI::registerTaps() {
    onTap(tvHidariShimeHitAreaMC, [this] { onDoor(tvHidari, true); });
    onTap(tvHidariAkeHitAreaMC, [this] { onDoor(tvHidari, false); });
    onTap(tvMigiShimeHitAreaMC, [this] { onDoor(tvMigi, true); });
    onTap(tvMigiAkeHitAreaMC, [this] { onDoor(tvMigi, false); });
    onTap(reiUeShimeHitAreaMC, [this] { onDoor(reiUe, true); });
    onTap(reiUeAkeHitAreaMC, [this] { onDoor(reiUe, false); });
    onTap(reiShitaShimeHitAreaMC, [this] { onDoor(reiShita, true); });
    onTap(reiShitaAkeHitAreaMC, [this] { onDoor(reiShita, false); });
    onTap(dentakuHitAreaMC, [this] { pickUp(ITEM_NO_DENTAKU, dentakuHitAreaMC, dentaku); });
    onTap(cushionHitAreaMC, [this] { onCushion(); });
    onTap(gameHitAreaMC, [this] { onGame(); });
    onTap(ichigoHitAreaMC, [this] { pickUp(ITEM_NO_ICHIGO, ichigoHitAreaMC, ichigo); });
    onTap(mixerHitAreaMC, [this] { onMixer(); });
    onTap(ichiHitAreaMC, [this] { pickUp(ITEM_NO_1, ichiHitAreaMC, suziMaUnderMC.clip("_1")); });
    onTap(goHitAreaMC, [this] { pickUp(ITEM_NO_5, goHitAreaMC, suziMaUnderMC.clip("_5")); });
}

// The order of registration matters where targets overlap. The conditions are asked at the time of
// the drop, so they follow what the clips show at that moment.
void STAGE_SYUKUDAI::registerDrops() {
    onDrop(ITEM_NO_GAME, hiHitAreaMC, [this] { beginEndingHere(STEP_BAD_GAME); });
    onDrop(ITEM_NO_DENTAKU, hiHitAreaMC, [this] { beginEndingHere(STEP_BAD_DENTAKU); });
    // The strawberry goes into an empty mixer only; over the mixer, the sister is not asked.
    onDrop(
        ITEM_NO_ICHIGO, mixerHitAreaMC, [this] { strawberryGoesIn(); },
        [this] { return !mixerSuziInMC.visible(); });
    refuseDrop(ITEM_NO_ICHIGO, mixerHitAreaMC, [] { return true; });
    onDrop(
        ITEM_NO_ICHIGO, maHitAreaMC,
        [this] {
            changeAnimStat(STEP_ICHIGO_MOGU);
            moveBtnVisible(false);
            playAll(tukueIchigoMC);
        },
        [this] { return maFirstMC.visible(); });
    onDrop(
        ITEM_NO_JUICE, maHitAreaMC,
        [this] {
            beginEndingHere(STEP_BAD_KOBOSU);
            playAll(tukueJuiceMC);
        },
        [this] { return maFirstMC.visible(); });
    // The sum comes before the mixer, for a card dropped over both.
    for (const Card& card : kCards) {
        // The number is copied into the handler, which is called long after the loop is over. Only
        // the 9 leads to STEP_CLEAR; a 6, say, begins STEP_BAD_CHIGAU.
        onDrop(card.item, hukidashiMC, [this, number = card.number] {
            answerWith(number, number == kAnswer ? STEP_CLEAR : STEP_BAD_CHIGAU);
        });
    }
    for (const Card& card : kCards) {
        // There are three slots, and cardGoesIn uses mixerStep as an index without testing it, so
        // this condition is what keeps it within 0 to 2. It also keeps cards out while the
        // strawberry is going in.
        onDrop(
            card.item, mixerHitAreaMC, [this, number = card.number] { cardGoesIn(number); },
            [this] { return mixerStep < 3 && !mixerIchigoInMC.visible(); });
    }
}

void STAGE_SYUKUDAI::playStep() {
    // Comes before the switch because the 3 can be falling while another step runs, such as the
    // mixer's, and has to land there too.
    cardLands();
    switch (animStat) {
        case STEP_START: return intro();
        case STEP_MIXER_IN: return cardsDropIn();
        case STEP_MIXER_HUTASHIME: return lidCloses();
        case STEP_MIXER_START: return cardsWhirl();
        case STEP_ICHIGO_MIX: return strawberryWhirls();
        case STEP_ICHIGO_MOGU: return sisterEats();
        case STEP_BAD_DENTAKU: return boyUsesCalculator();
        case STEP_BAD_GAME: return boyPlaysGame();
        case STEP_BAD_KOBOSU: return sisterSpillsJuice();
        case STEP_BAD_CHIGAU:
        case STEP_CLEAR: return boyAnswers();
    }
}

// Waits for the sum inside the bubble, not for the bubble itself, to reach its last frame, and
// only then lets the player move about.
void STAGE_SYUKUDAI::intro() {
    MovieClip& problem = hukidashiMC.clip("_in");
    listenTo(problem, hukidashiMC);
    if (!atLastFrame(problem)) return;
    moveBtnVisible(true);
    changeAnimStat(STEP_TAIKI);
}

// The card in the header.

void STAGE_SYUKUDAI::magireButtonCallBack() {
    magireMoveMC.setX(tileNowNo == 1 ? -640 : 0);
    replay(magireMoveMC);
    // In other steps the arrows are left as the running step has set them.
    if (animStat == STEP_TAIKI) moveBtnVisible(false);
}

// A card that has landed stands on its last frame and no longer holds the player up, even if an
// ending has left it lying in view.
bool STAGE_SYUKUDAI::isIdle() const {
    return takesTaps() && !(magireMoveMC.visible() && !magireMoveMC.onLastFrame());
}

void STAGE_SYUKUDAI::cardLands() {
    if (!magireMoveMC.visible() || !atLastFrame(magireMoveMC)) return;
    // Once an ending has begun, nobody picks the card up: it stays where it fell.
    if (endingBegun()) return;
    pickUp(ITEM_NO_3, magireMoveMC);
    if (animStat == STEP_TAIKI) moveBtnVisible(true);
}

// Must name each step that is an ending. One left out would let cardLands put the 3 into the bar
// in the middle of it.
bool STAGE_SYUKUDAI::endingBegun() const {
    switch (animStat) {
        case STEP_END:
        case STEP_CLEAR:
        case STEP_BAD_DENTAKU:
        case STEP_BAD_GAME:
        case STEP_BAD_CHIGAU:
        case STEP_BAD_KOBOSU: return true;
        default: return false;
    }
}

// Used by all endings in place of plain beginEnding, so that the card in the header can no longer
// be called down. The two answers leave the bubble alone here, as answerWith hides it and shows
// another in its place.
void STAGE_SYUKUDAI::beginEndingHere(int step) {
    beginEnding(step);
    if (magireButton) Tutility::toEnabled(*magireButton, false);
    // The sum in the bubble goes out of the boy's head.
    if (step != STEP_CLEAR && step != STEP_BAD_CHIGAU) hukidashiMC.play();
}

// The room and the kitchen.

void STAGE_SYUKUDAI::onDoor(Door& door, bool shutArea) {
    // Read before anything changes. A thing that is no longer to be seen behind the door gets no
    // area, so opening the door again does not offer it twice.
    const bool thingThere = door.thing && door.thing->visible();
    // The shut area stays in place when the door opens, so a tap on it may find the door already
    // open; it then falls through to the second branch and shuts it. The open area can only shut.
    if (shutArea && door.shut.visible()) {
        soundContorol(door.openCue);
        hide(door.shut);
        reveal(door.open, door.openArea);
        if (thingThere) reveal(*door.thingArea);
    } else if (door.open.visible()) {
        soundContorol(door.shutCue);
        reveal(door.shut);
        hide(door.open, door.openArea);
        if (thingThere) hide(*door.thingArea);
    }
}

// Takes two taps, told apart by the label on which the cushion stands. A tap while it is moving
// between them matches neither label and does nothing.
void STAGE_SYUKUDAI::onCushion() {
    const std::string_view label = cushionMC.currentLabel();
    if (label == kCushionFirst) {
        soundContorol("SE_CUSHION");
        playAll(cushionMC);
    } else if (label == kCushionSecond) {
        soundContorol("SE_CUSHION");
        cushionMC.gotoAndPlay(kCushionOff);
        reveal(gameHitAreaMC);
        hide(cushionHitAreaMC);
    }
}

void STAGE_SYUKUDAI::onGame() {
    // The game's area is revealed as the cushion starts to move off, so a tap can come before the
    // game is uncovered; it is ignored until the cushion has come to its last frame.
    if (!cushionMC.onLastFrame()) return;
    pickUp(ITEM_NO_GAME, gameHitAreaMC, cushionGame);
}

// The mixer.

void STAGE_SYUKUDAI::dispSuziChange(MovieClip& digits, int number) {
    // All digits go out first, so a clip can be set again and again and never shows two. With 4,
    // only the child "_4" is lit afterwards.
    for (const std::string_view name : kDigits) {
        if (DisplayObject* digit = digits.find(name)) digit->setVisible(false);
    }
    if (number == 0) return;
    if (DisplayObject* digit = digits.find("_" + std::to_string(number))) digit->setVisible(true);
}

// Empty slots hold 0, so the sum is right for one, two or three cards.
int STAGE_SYUKUDAI::mixSum() const {
    return std::accumulate(std::begin(mixNo), std::end(mixNo), 0);
}

// Fills the next free slot. With a 1 and then a 5, mixNo becomes {1, 5, 0} and mixerStep 2, and
// the second card drops from "hutatsu". The slot is read before mixerStep goes up, as number,
// digit and label must all belong to the same one.
void STAGE_SYUKUDAI::cardGoesIn(int number) {
    const std::size_t slot = std::size_t(mixerStep);
    mixNo[slot] = number;
    dispSuziChange(*inSlots[slot], number);
    ++mixerStep;
    hide(mixerMC);
    replayFrom(mixerSuziInMC, kSlotLabels[slot]);
    changeAnimStat(STEP_MIXER_IN);
    moveBtnVisible(false);
}

// Returns to STEP_TAIKI after each card, so the player can add another or start the mixer.
void STAGE_SYUKUDAI::cardsDropIn() {
    listenTo(mixerSuziInMC);
    if (std::ranges::find(kSlotRests, mixerSuziInMC.currentFrame()) == std::end(kSlotRests)) return;
    moveBtnVisible(true);
    changeAnimStat(STEP_TAIKI);
}

// An empty mixer shows mixerMC and ignores the tap. So does one with the strawberry in it, since
// mixerStep is still 0 then. Any other may be started with fewer than three cards.
void STAGE_SYUKUDAI::onMixer() {
    if (mixerMC.visible() || mixerStep == 0) return;
    changeAnimStat(STEP_MIXER_HUTASHIME);
    moveBtnVisible(false);
    // The lid's part of the clip shows all three slots, so those that got no card are blanked.
    for (int slot = mixerStep; slot < 3; ++slot) dispSuziChange(*inSlots[slot], 0);
    replayFrom(mixerSuziInMC, kLidCloses);
}

// Hands the cards over from the clip of the drop to that of the whirl. The digits, and the sum in
// kansei, are set before the whirl starts, since the result is part of the same clip.
void STAGE_SYUKUDAI::lidCloses() {
    listenTo(mixerSuziInMC);
    if (!atLastFrame(mixerSuziInMC)) return;
    changeAnimStat(STEP_MIXER_START);
    soundContorol("SE_DADADA");
    for (std::size_t slot = 0; slot < 3; ++slot) dispSuziChange(*whirlSlots[slot], mixNo[slot]);
    dispSuziChange(kansei, mixSum());
    hide(mixerSuziInMC);
    replay(mixerSuziMawaruMC);
}

// Gives out the card of the sum and empties the mixer: 1 and 5 make 6, which is item 5.
void STAGE_SYUKUDAI::cardsWhirl() {
    listenTo(mixerSuziMawaruMC);
    if (!atLastFrame(mixerSuziMawaruMC)) return;
    // Has to come before mixNo is cleared, or the sum would be 0.
    getItem(itemOfNumber(mixSum()));
    mixerStep = 0;
    std::ranges::fill(mixNo, 0);
    // The mixer is empty again, and so are its slots for the next time.
    putAway(mixerSuziInMC, mixerSuziMawaruMC);
    for (MovieClip* slot : inSlots) dispSuziChange(*slot, 0);
    reveal(mixerMC);
    moveBtnVisible(true);
    changeAnimStat(STEP_TAIKI);
}

// Leaves mixerStep at 0, so a tap on the mixer meanwhile cannot start the lid.
void STAGE_SYUKUDAI::strawberryGoesIn() {
    changeAnimStat(STEP_ICHIGO_MIX);
    moveBtnVisible(false);
    hide(mixerMC);
    show(mixerIchigoInMC);
}

// Two clips follow one another under a single step. Hiding the first as it finishes is what lets
// the second branch have its turn.
void STAGE_SYUKUDAI::strawberryWhirls() {
    listenTo(mixerIchigoInMC);
    if (finished(mixerIchigoInMC)) {
        soundContorol("SE_DADADA");
        hide(mixerIchigoInMC);
        replay(mixerIchigoMawaruMC);
    } else if (finished(mixerIchigoMawaruMC)) {
        // The whirl of the cards leaves it to a cue to silence the motor; here it is done
        // directly.
        stopSound("SE_DADADA");
        getItem(ITEM_NO_JUICE);
        putAway(mixerIchigoMawaruMC);
        reveal(mixerMC);
        moveBtnVisible(true);
        changeAnimStat(STEP_TAIKI);
    }
}

// The sister and the strawberry.

void STAGE_SYUKUDAI::sisterEats() {
    // The swap to maTekuMC asks for maMoguMC to be visible, because the strawberry's clip stays on
    // its last frame. Without that, this branch would be taken on every step, and the one that
    // uncovers the 1 and the 5 would never be reached.
    listenTo(tukueIchigoTabeMC, maMoguMC);
    if (finished(tukueIchigoMC)) {
        hide(tukueIchigoMC);
        change(maFirstMC, maMoguMC);
        show(tukueIchigoTabeMC);
    } else if (maMoguMC.visible() && atLastFrame(tukueIchigoTabeMC)) {
        change(maMoguMC, maTekuMC);
    } else if (atLastFrame(maTekuMC)) {
        hide(maHitAreaMC);
        reveal(ichiHitAreaMC, goHitAreaMC);
        moveBtnVisible(true);
        changeAnimStat(STEP_TAIKI);
    }
}

// The endings.

void STAGE_SYUKUDAI::answerWith(int number, int step) {
    // The number is kept for later, as the bubble must first open as far as kAnswerIn before its
    // digit is set.
    beginEndingHere(step);
    answerSuzi = number;
    hide(hukidashiMC);
    show(hukidashiAnswerMC);
}

// Plays both the right and the wrong answer, which differ only in faces, mother, sounds and
// ending. The branches exclude one another by what is visible, so each has to hide or show what
// the next one tests.
void STAGE_SYUKUDAI::boyAnswers() {
    MovieClip& answer = hukidashiAnswerMC.clip("_in");
    listenTo(answer);
    const bool clear = animStat == STEP_CLEAR;
    MovieClip& face = clear ? hiClearFaceMC : hiBadFaceMC;
    MovieClip& faceTemae = clear ? hiClearFaceTemaeMC : hiBadFaceTemaeMC;
    if (!clear) listenTo(hiBadFaceTemaeMC);
    if (passes(answer, kAnswerIn)) {
        dispSuziChange(answerDigits, answerSuzi);
    } else if (hiFirstMC.visible() && passes(answer, kAnswerHeld)) {
        // The bubble is held on kAnswerHeld over many steps. hiFirstMC being visible marks the
        // first of them; afterwards the next branch waits there for the boy's start to be over and
        // plays the bubble on.
        soundContorol("SE_PAKU");
        hide(hiFirstMC, hiFirstTemaeMC);
        show(hiKizukuMC, hiKizukuTemaeMC);
    } else if (passes(answer, kAnswerHeld) && atLastFrame(hiKizukuMC)) {
        answer.play();
    } else if (hukidashiAnswerMC.visible() && atLastFrame(answer)) {
        soundContorol("SE_ZIKAKU");
        hide(hukidashiAnswerMC, hiKizukuMC, hiKizukuTemaeMC);
        show(hiKakidashiMC, hiKakidashiTemaeMC);
    } else if (!whiteOutMC.visible() && hiKakidashiTemaeMC.visible() && atLastFrame(hiKakidashiTemaeMC)) {
        // badCount starts at 0, so the sixth sighting of the pencil's last frame brings the
        // white-out. Once that is visible, the count stops and it is not started again.
        if (++badCount >= kWritingPasses) whiteOut(whiteOutMC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        stopSound("SE_ZIKAKU");
        // Mother has come to see the sheet, and the sister has gone off to play.
        // The cards she left stay on the floor where they lay.
        hide(hiKakidashiMC, hiKakidashiTemaeMC, maFirstMC, maMoguMC, maTekuMC, print, tukueIchigoTabeMC);
        // The faces are put in place behind the white and stand still until its end label sets
        // faceTemae playing.
        reveal(face, faceTemae);
        show(clear ? motherClearMC : motherBadAraraMC);
    } else if (passes(whiteOutMC, kWhiteEndLabel)) {
        if (clear) soundContorol(kClearCue);
        playAll(faceTemae);
    } else if (faceTemae.visible() && faceTemae.currentFrame() > 1 && atLastFrame(faceTemae)) {
        // Reached only after faceTemae has left its first frame, so the ending cannot come before
        // the face has been set going.
        end(clear ? EndTag::CLEAR : EndTag::BAD, clear ? kRightAnswer : kWrongAnswer);
    }
}

// Starts once the sum has left the bubble, then follows the calculator out of the boy's hands and
// onto the desk.
void STAGE_SYUKUDAI::boyUsesCalculator() {
    listenTo(hiDentakuTemaeMC);
    if (hukidashiMC.visible() && atLastFrame(hukidashiMC)) {
        hide(hukidashiMC, hiFirstMC, hiFirstTemaeMC);
        reveal(hiDentakuMC);
        show(hiDentakuTemaeMC);
    } else if (!motherBadOkoruMC.visible() && finished(hiDentakuTemaeMC)) {
        // Mother is shown once only: the test that she is not yet visible lets the later branches
        // through while the clip in front still stands finished.
        show(motherBadOkoruMC);
    } else if (passes(motherBadOkoruMC, kCalculatorTaken)) {
        soundContorol("SE_ACHI");
        hide(hiDentakuMC);
        show(hiDentaku2MC);
        // Rewinding this clip also takes it off its last frame.
        hiDentakuTemaeMC.gotoAndStop(1);
    } else if (finished(hiDentaku2MC)) {
        soundContorol("SE_OCHIKOMI");
        hiDentakuTemaeMC.gotoAndStop(1);
        hide(hiDentaku2MC, hiDentakuTemaeMC);
        reveal(hiBadFaceMC);
        show(tsukueDentakuMC);
    } else if (finished(tsukueDentakuMC)) {
        end(EndTag::BAD, kCalculator);
    }
}

// The boy's clip and mother's run side by side, and each waits for the other at one point.
void STAGE_SYUKUDAI::boyPlaysGame() {
    listenTo(hiBadGameMC);
    if (hukidashiMC.visible() && atLastFrame(hukidashiMC)) {
        hide(hukidashiMC, hiFirstMC, hiFirstTemaeMC);
        show(hiBadGameMC);
    } else if (!motherBadOkoruMC.visible() && hiBadGameMC.currentFrame() == kGameUntilMother) {
        show(motherBadOkoruMC);
    } else if (hiBadGameMC.currentFrame() <= kGameUntilMother && finished(motherBadOkoruMC)) {
        soundContorol("SE_ACHI");
        // The frame test in this branch keeps it from firing again while mother's clip stays
        // finished. It relies on kCaught lying after kGameUntilMother.
        hiBadGameMC.gotoAndPlay(kCaught);
    } else if (finished(hiBadGameMC)) {
        end(EndTag::BAD, kGame);
    }
}

// The bubble empties while the sister drinks. Each swap hides the clip that its own branch tests,
// so none of them happens twice.
void STAGE_SYUKUDAI::sisterSpillsJuice() {
    listenTo(tukueJuiceKoboreMC, hiBadFaceMC);
    if (hukidashiMC.visible() && atLastFrame(hukidashiMC)) {
        hide(hukidashiMC);
    } else if (maFirstMC.visible() && atLastFrame(tukueJuiceMC)) {
        change(maFirstMC, maBadKobosuMC);
    } else if (passes(maBadKobosuMC, kSpills)) {
        change(tukueJuiceMC, tukueJuiceKoboreMC);
    } else if (hiFirstMC.visible() && atLastFrame(maBadKobosuMC)) {
        soundContorol("SE_ACHI");
        hide(hiFirstMC, hiFirstTemaeMC);
        show(hiBadFaceMC);
    } else if (finished(hiBadFaceMC)) {
        end(EndTag::BAD, kSpiltJuice);
    }
}

}  // namespace pellimo

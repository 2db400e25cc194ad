/*
 * Runs the lottery booth: a ticket dropped on the attendant goes into stockTicket, and a tap on
 * the drum spends one and starts a turn. Taps and drops set clips going and change animStat;
 * playStep then calls that step's handler until its clips are done, and the handler goes back to
 * STEP_TAIKI or on to an ending. Three turns give tissues, and what became of the fourth ticket
 * decides the rest. Handlers also read which clips are visible as state, so the order of swaps
 * matters.
 */
#include "stage/STAGE_CHUSEN.h"

#include "platform/display/TextField.h"

namespace pellimo {
namespace {

/// So many turns give tissues, whatever the player does.
constexpr int kTissueTurns = 3;

const Cue kCues[] = {
    {"SE_HAKUSHU"},
    {"SE_HUSEN_HARETSU"},
    {"SE_GARAGARA"},
    {"SE_BELL"},
    {"SE_BELL_2", {"SE_BELL"}},
    {"SE_BELL_3", {"SE_BELL"}},
    {"SE_TAMADERU"},
    {"SE_CUSHION"},
    {"SE_PIRA"},
    {"SE_LION_KIZUKU"},
    {"SE_ASARU"},
    {"SE_PAKU"},
    {"SE_PYUI"},
    {"SE_GAAN"},
    {"SE_GASAGASA"},
};

// Shows boxes 1 to count and hides the rest: 0 clears the holder, and 2 leaves just tissue3
// hidden.
void showTissues(MovieClip& holder, int count) {
    for (int box = 1; box <= kTissueTurns; ++box) {
        holder.clip("tissue" + std::to_string(box)).setVisible(box <= count);
    }
}

}  // namespace

STAGE_CHUSEN::STAGE_CHUSEN(Main& main) : ComicStage(main, "CHUSEN", kCues) {
    initItemArr(ITEM_NO_TICKET_4);
    for (const int ticket : {ITEM_NO_TICKET_1, ITEM_NO_TICKET_2, ITEM_NO_TICKET_3}) getNoPopItem(ticket);
}

void STAGE_CHUSEN::_start() {
    pileTissues(1);
    liftCloth(false);
    loadBall("white");
    // The balloon bobs on its string while the clip waits for a tap.
    playAll(husenYureMC.clip("_in"));

    onTap(clip("_tukueHitAreaMC"), [this] { onTsukue(); });
    onTap(gabyouHitAreaMC, [this] { onGabyou(); });
    onTap(ticketHitAreaMC, [this] { onTicket(); });
    onTap(clip("_garaHitAreaMC"), [this] { onGaragara(); });
    onTap(husenHitAreaMC, [this] { onHusen(); });

    onDrop(ITEM_NO_GABYOU, husenHitAreaMC, [this] { prickBalloon(); });
    // She takes one ticket, whichever it is: goHawaiFlg then refuses the next. Until the balloon's
    // ticket is picked up, maFirstMC is still hidden and she takes none.
    const auto sisterWaits = [this] { return maFirstMC.visible() && !goHawaiFlg; };
    for (int ticket = ITEM_NO_TICKET_1; ticket <= ITEM_NO_TICKET_4; ++ticket) {
        onDrop(ticket, clip("_uketukeHitAreaMC"), [this] { giveTicketToBooth(); });
        onDrop(
            ticket, maHitAreaMC, [this] { giveTicketToSister(); }, sisterWaits);
    }
}

void STAGE_CHUSEN::playStep() {
    switch (animStat) {
        case STEP_CLEAR_GAME: return boyWinsSecondPrize();
        case STEP_CLEAR_HAWAI: return sisterHasTicketLeft();
        case STEP_BAD_HAZURE: return boyRunsOutOfTickets();
        case STEP_USE_TICKET: return attendantTakesTicket();
        case STEP_GARAGARA: return drumGivesTissues();
        case STEP_START_GABYOU: return balloonBursts();
        case STEP_MA_TOJO: return sisterComes();
        case STEP_CLEAR_HAWAI_2: return sisterGetsLastTicket();
        case STEP_HUSEN_YURE: return balloonSways();
    }
}

// Taps and drops

void STAGE_CHUSEN::onTsukue() {
    soundContorol("SE_CUSHION");
    // The cloth has no flag of its own. If the flat cloth is visible it is lifted, otherwise it is
    // laid down again.
    liftCloth(tukueMC.clip("tukue").visible());
}

void STAGE_CHUSEN::onGabyou() {
    getGabyouFlg = true;
    pickUp(ITEM_NO_GABYOU, tukueMC.clip("gabyou"), gabyouHitAreaMC);
}

void STAGE_CHUSEN::onTicket() {
    getTicketFlg = true;
    pickUp(ITEM_NO_TICKET_4, ticketHusenMC, ticketHitAreaMC);
    changeAnimStat(STEP_MA_TOJO);
    show(maFirstMC);
}

void STAGE_CHUSEN::onGaragara() {
    if (stockTicket == 0) return;
    liftCloth(false);
    soundContorol("SE_GARAGARA");
    setStock(stockTicket - 1);
    hukidashiMC.gotoAndPlay("close");
    garagaraMC.gotoAndPlay(1);
    // Turns 1 to 3 go on to the tissues. The fourth makes the count 4, which is above
    // kTissueTurns, and draws the red ball.
    if (++playGaragara > kTissueTurns) {
        changeAnimStat(STEP_CLEAR_GAME);
        return loadBall("red");
    }
    changeAnimStat(STEP_GARAGARA);
    // On turn 1 the boy is still in hiFirstMC. From turn 2 he waits with the boxes won so far
    // until the next prize is handed over.
    if (playGaragara > 1) change(hiTissueMC, hiTissueTaikiMC);
    if (playGaragara == kTissueTurns && !getTicketFlg) endFooterDown();
}

void STAGE_CHUSEN::onHusen() {
    soundContorol("SE_PYUI");
    changeAnimStat(STEP_HUSEN_YURE);
    husenYureMC.gotoAndPlay(1);
}

void STAGE_CHUSEN::prickBalloon() {
    husenHitAreaMC.setVisible(false);
    change(husenYureMC, husenWareMC);
    changeAnimStat(STEP_START_GABYOU);
}

void STAGE_CHUSEN::giveTicketToBooth() {
    changeAnimStat(STEP_USE_TICKET);
    attendantReachesForTicket(uketukeFirstMC);
}

void STAGE_CHUSEN::giveTicketToSister() {
    soundContorol("SE_PAKU");
    change(maFirstMC, maTicketMC);
    goHawaiFlg = true;
    // With three turns played he has no ticket left, so her draw starts at once. Given earlier,
    // the ticket just sets the flag, and endTissueTurn starts her draw after his third turn.
    if (playGaragara == kTissueTurns) changeAnimStat(STEP_CLEAR_HAWAI_2);
}

// Steps that come back

void STAGE_CHUSEN::attendantTakesTicket() {
    listenTo(uketukeWatasuMC);
    if (!uketukeWatasuMC.onLastFrame()) return;
    changeAnimStat(STEP_TAIKI);
    // Tests the count before this ticket is added, so the bubble opens for the first ticket in
    // stock and not again for a second.
    if (stockTicket == 0) openBubble();
    setStock(stockTicket + 1);
}

void STAGE_CHUSEN::balloonSways() {
    if (husenYureMC.onLastFrame()) changeAnimStat(STEP_TAIKI);
}

void STAGE_CHUSEN::balloonBursts() {
    listenTo(ticketHusenMC);
    if (passes(husenWareMC, "wareru")) {
        soundContorol("SE_HUSEN_HARETSU");
        show(ticketHusenMC);
    } else if (ticketHusenMC.onLastFrame()) {
        changeAnimStat(STEP_TAIKI);
        ticketHitAreaMC.setVisible(true);
    }
}

void STAGE_CHUSEN::sisterComes() {
    if (!maFirstMC.onLastFrame()) return;
    changeAnimStat(STEP_TAIKI);
    maHitAreaMC.setVisible(true);
}

void STAGE_CHUSEN::drumGivesTissues() {
    listenTo(garagaraMC, uketukeTissueMC);
    // The drum stays on its last frame, so the attendant's visible clip is what lets this branch
    // run once: hiding it below closes the branch and leaves the next one to wait for the boy.
    if (uketukeWatasuMC.visible() && garagaraMC.onLastFrame()) {
        soundContorol("SE_ASARU");
        hide(uketukeWatasuMC, hiFirstMC, hiTissueTaikiMC);
        replay(uketukeTissueMC, hiTissueMC);
        pileTissues(playGaragara);
    } else if (uketukeTissueMC.visible() && hiTissueMC.onLastFrame()) {
        endTissueTurn();
    }
}

void STAGE_CHUSEN::endTissueTurn() {
    if (stockTicket > 0) openBubble();
    // Back to frame 1, because announcePrize takes a drum on its last frame for a finished draw.
    // Left there, it would ring the bell for the sister as soon as the attendant reached for her
    // ticket.
    mcStop(garagaraMC, 1);
    // After turn 3 a fourth turn needs the balloon's ticket taken and none given away. If he took
    // it and kept all four, he goes back to idle with one still to play.
    const bool boyHasNoTicket = playGaragara == kTissueTurns && (goHawaiFlg || !getTicketFlg);
    if (boyHasNoTicket) {
        soundContorol("SE_PYUI");
        changeAnimStat(goHawaiFlg ? STEP_CLEAR_HAWAI : STEP_BAD_HAZURE);
        change(uketukeTissueMC, uketukeBadMC);
    } else {
        changeAnimStat(STEP_TAIKI);
        // Tickets still in stock keep the attendant in the clip that the next turn looks for. With
        // three handed in at once, turn 1 leaves 2 and the drum can be tapped again straight away.
        change(uketukeTissueMC, stockTicket > 0 ? uketukeWatasuMC : uketukeFirstMC);
    }
}

// Endings

void STAGE_CHUSEN::boyRunsOutOfTickets() {
    listenTo(hiBadTukaikiriMC);
    if (!hiBadTukaikiriMC.visible() && uketukeBadMC.onLastFrame()) {
        change(hiTissueMC, hiBadTukaikiriMC);
    } else if (hiBadTukaikiriMC.onLastFrame()) {
        end(EndTag::BAD, kOnlyTissues);
    }
}

void STAGE_CHUSEN::boyWinsSecondPrize() {
    listenTo(garagaraMC, hiGameMC, uketukeGame1MC, uketukeGame2MC);
    // Has to come before announcePrize, which waits for the same moment and swaps uketukeWatasuMC
    // out.
    if (uketukeWatasuMC.visible() && garagaraMC.onLastFrame()) {
        soundContorol("SE_PYUI");
        change(hiTissueMC, hiGameMC);
    }
    announcePrize(uketukeGame1MC, uketukeGame2MC);
    endAfterHold(hiGameMC, EndTag::CLEAR, kSecondPrize);
}

/// The boy has just been told that it is all over.
void STAGE_CHUSEN::sisterHasTicketLeft() {
    if (hiTissueMC.visible() && uketukeBadMC.onLastFrame()) {
        soundContorol("SE_GAAN");
        change(hiTissueMC, hiHawai1MC);
    }
    sisterDraws(hiHawai1MC, hiHawai2MC, uketukeBadMC);
}

/// The boy has given his own last chance away.
void STAGE_CHUSEN::sisterGetsLastTicket() {
    if (hiTissueMC.visible() && maTicketMC.onLastFrame()) change(hiTissueMC, hiHawaiMagao1MC);
    sisterDraws(hiHawaiMagao1MC, hiHawaiMagao2MC, uketukeFirstMC);
}

// Shared by both ways to the jackpot. The boy's clip cues the sister, hers cues the attendant, and
// its end starts the drum with the gold ball. The attendant argument is the clip he waits in,
// which differs by route: uketukeBadMC once the boy was told it is over, uketukeFirstMC otherwise.
void STAGE_CHUSEN::sisterDraws(MovieClip& boy, MovieClip& boyWatching, MovieClip& attendant) {
    listenTo(garagaraMC, maHawai2MC, uketukeHawai1MC, uketukeHawai2MC, uketukeWatasuMC);
    if (passes(boy, "move")) {
        change(maTicketMC, maHawai1MC);
    } else if (passes(maHawai1MC, "use_ticket")) {
        attendantReachesForTicket(attendant);
    } else if (finished(maHawai1MC)) {
        soundContorol("SE_GARAGARA");
        loadBall("gold");
        garagaraMC.gotoAndPlay(1);
        change(maHawai1MC, maHawai2MC);
        change(boy, boyWatching);
    }
    announcePrize(uketukeHawai1MC, uketukeHawai2MC);
    endAfterHold(maHawai2MC, EndTag::CLEAR2, kJackpot);
}

/// Once the ball is out the attendant rings his bell, and then dives under the desk for the prize.
void STAGE_CHUSEN::announcePrize(MovieClip& ringing, MovieClip& presenting) {
    if (uketukeWatasuMC.visible() && garagaraMC.onLastFrame()) {
        change(uketukeWatasuMC, ringing);
    } else if (passes(ringing, "get_bell")) {
        // The bell on the desk is hidden while he holds it in his own clip, and comes back when he
        // puts it down.
        bellMC.setVisible(false);
    } else if (passes(ringing, "SE_GASAGASA")) {
        bellMC.setVisible(true);
    } else if (finished(ringing)) {
        change(ringing, presenting);
    }
}

// The booth

void STAGE_CHUSEN::liftCloth(bool lifted) {
    tukueMC.clip("tukue").setVisible(!lifted);
    tukueMC.clip("mekuri").setVisible(lifted);
    // The pin and its hit area go together, and once it has been taken neither comes back with the
    // cloth.
    tukueMC.clip("gabyou").setVisible(lifted && !getGabyouFlg);
    gabyouHitAreaMC.setVisible(lifted && !getGabyouFlg);
}

void STAGE_CHUSEN::loadBall(std::string_view colour) {
    MovieClip& balls = garagaraMC.clip("tama._in");
    // Shows the one ball whose name matches; a colour outside this list would leave the drum
    // without a ball.
    for (const char* ball : {"white", "red", "gold"}) balls.clip(ball).setVisible(ball == colour);
}

/// Gives the boy the boxes that he holds before and after the prize of this turn.
void STAGE_CHUSEN::pileTissues(int turn) {
    // For turn 2, the boy starts with one box in "ari" and ends with two. On turn 1 he starts with
    // empty hands, so "nashi" is shown instead.
    hiTissueMC.clip("nashi").setVisible(turn == 1);
    hiTissueMC.clip("ari").setVisible(turn > 1);
    showTissues(hiTissueMC.clip("ari"), turn - 1);
    showTissues(hiTissueMC, turn);
    showTissues(hiTissueTaikiMC.clip("_in"), turn);
}

void STAGE_CHUSEN::attendantReachesForTicket(MovieClip& waiting) {
    hide(waiting);
    replay(uketukeWatasuMC);
}

void STAGE_CHUSEN::setStock(int tickets) {
    // Changes to the count go through here, so that the number in the bubble keeps up with it.
    stockTicket = tickets;
    hukidashiMC.textField("_in._no").setText(std::to_string(tickets));
}

void STAGE_CHUSEN::openBubble() {
    soundContorol("SE_LION_KIZUKU");
    hukidashiMC.gotoAndPlay(1);
}

}  // namespace pellimo

/*
 * Declares the steps, clips and counters of the lottery stage. The clip references are bound by
 * name while the object is built, after the base class whose actor and clip calls they use. The
 * step says which handler runs, while the two counters and three flags outlive the steps and
 * decide which ending the last turn leads to.
 */
#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 6. Each ticket buys one turn of the lottery drum, and the boy's three win nothing but tissues. A
/// fourth is shut in a balloon: it wins him the second prize, or his sister the jackpot.
class STAGE_CHUSEN final : public ComicStage {
public:
    explicit STAGE_CHUSEN(Main& main);

    void _start() override;
    // The second prize ends with EndTag::CLEAR and the jackpot with EndTag::CLEAR2.
    int goodEndings() const override { return 2; }

private:
    // The four tickets have to stay consecutive, since _start loops from the first to the fourth.
    // The fourth is the one from the balloon.
    enum Item { ITEM_NO_TICKET_1 = 1, ITEM_NO_TICKET_2, ITEM_NO_TICKET_3, ITEM_NO_TICKET_4, ITEM_NO_GABYOU };
    // The CLEAR and BAD steps play an ending through. The others fall back to the idle step,
    // except that STEP_GARAGARA may lead into an ending after the third turn.
    enum Step {
        STEP_CLEAR_GAME = 3,
        STEP_CLEAR_HAWAI,
        STEP_BAD_HAZURE,
        STEP_USE_TICKET,
        STEP_GARAGARA,
        STEP_START_GABYOU,
        STEP_MA_TOJO,
        STEP_CLEAR_HAWAI_2,
        STEP_HUSEN_YURE,
    };
    // Both of the sister's routes end on kJackpot.
    enum Sticker { kOnlyTissues = 1, kSecondPrize, kJackpot };

    void playStep() override;

    void onTsukue();
    void onGabyou();
    void onTicket();
    void onGaragara();
    void onHusen();
    void prickBalloon();
    void giveTicketToBooth();
    void giveTicketToSister();

    void attendantTakesTicket();
    void balloonSways();
    void balloonBursts();
    void sisterComes();
    void drumGivesTissues();
    void endTissueTurn();
    void boyRunsOutOfTickets();
    void boyWinsSecondPrize();
    void sisterHasTicketLeft();
    void sisterGetsLastTicket();
    void sisterDraws(MovieClip& boy, MovieClip& boyWatching, MovieClip& attendant);
    void announcePrize(MovieClip& ringing, MovieClip& presenting);

    void liftCloth(bool lifted);
    void loadBall(std::string_view colour);
    void pileTissues(int turn);
    void attendantReachesForTicket(MovieClip& waiting);
    void setStock(int tickets);
    void openBubble();

    MovieClip& hiFirstMC = actor("_hiFirstMC", Playing);
    MovieClip& hiTissueMC = actor("_hiTissueMC", Hidden);
    MovieClip& hiTissueTaikiMC = actor("_hiTissueTaikiMC", Hidden);
    MovieClip& hiGameMC = actor("_hiGameMC", Hidden);
    MovieClip& hiBadTukaikiriMC = actor("_hiBadTukaikiriMC", Hidden);
    // The first pair is for a boy who has already been told he is out of tickets, the Magao pair
    // for one who gave up his last ticket after three turns.
    MovieClip& hiHawai1MC = actor("_hiHawai1MC", Hidden);
    MovieClip& hiHawai2MC = actor("_hiHawai2MC", Hidden);
    MovieClip& hiHawaiMagao1MC = actor("_hiHawaiMagao1MC", Hidden);
    MovieClip& hiHawaiMagao2MC = actor("_hiHawaiMagao2MC", Hidden);
    MovieClip& maFirstMC = actor("_maFirstMC", Hidden);
    MovieClip& maTicketMC = actor("_maTicketMC", Hidden);
    MovieClip& maHawai1MC = actor("_maHawai1MC", Hidden);
    MovieClip& maHawai2MC = actor("_maHawai2MC", Hidden);
    MovieClip& uketukeFirstMC = actor("_uketukeFirstMC", Playing);
    // While this is visible a ticket has been accepted; the drum's handlers test it to tell
    // whether the prize is still to come.
    MovieClip& uketukeWatasuMC = actor("_uketukeWatasuMC", Hidden);
    MovieClip& uketukeTissueMC = actor("_uketukeTissueMC", Hidden);
    MovieClip& uketukeBadMC = actor("_uketukeBadMC", Hidden);
    MovieClip& uketukeGame1MC = actor("_uketukeGame1MC", Hidden);
    MovieClip& uketukeGame2MC = actor("_uketukeGame2MC", Hidden);
    MovieClip& uketukeHawai1MC = actor("_uketukeHawai1MC", Hidden);
    MovieClip& uketukeHawai2MC = actor("_uketukeHawai2MC", Hidden);
    MovieClip& garagaraMC = actor("_garagaraMC", Still);
    MovieClip& tukueMC = actor("_tukueMC", Playing);
    MovieClip& bellMC = actor("_bellMC", Still);
    MovieClip& husenYureMC = actor("_husenYureMC", Still);
    MovieClip& husenWareMC = actor("_husenWareMC", Hidden);
    MovieClip& ticketHusenMC = actor("_ticketHusenMC", Hidden);
    MovieClip& hukidashiMC = actor("_hukidashiMC", Hidden);
    // These three wake when there is something to touch: the pin under a lifted cloth, the ticket
    // after the burst, the sister once she has arrived.
    MovieClip& gabyouHitAreaMC = hiddenClip("_gabyouHitAreaMC");
    MovieClip& ticketHitAreaMC = hiddenClip("_ticketHitAreaMC");
    MovieClip& maHitAreaMC = hiddenClip("_maHitAreaMC");
    MovieClip& husenHitAreaMC = clip("_husenHitAreaMC");

    /// Tickets handed to the booth and not yet drawn.
    int stockTicket = 0;
    /// Turns of the drum started so far.
    int playGaragara = 0;
    // The pin has been taken, so liftCloth no longer shows it.
    bool getGabyouFlg = false;
    /// The ticket from the balloon has been picked up.
    bool getTicketFlg = false;
    /// The sister has been given a ticket.
    bool goHawaiFlg = false;
};

}  // namespace pellimo

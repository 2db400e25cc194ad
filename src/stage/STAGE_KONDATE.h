#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 16. The father stands in the kitchen to cook dinner and has no idea what to make. He takes whatever
/// he is given as his idea: the rich recipe book on the shelf, the healthy one on the counter, or the flyer
/// of the sushi shop on the fridge, which he hides with his back until he goes after a potato that has
/// fallen. The start button sends him to work, and the children at the table show how dinner turned out.
class STAGE_KONDATE final : public ComicStage {
public:
    explicit STAGE_KONDATE(Main& main);

    void _start() override;
    /// The recipes can still be taken while the father chases the potato, and the flyer only then.
    bool takesTaps() const override { return animStat == STEP_TAIKI || animStat == STEP_JAGA_FALL; }
    /// While the potato falls he is busy, though the flyer behind him can then be had.
    bool isIdle() const override { return animStat == STEP_TAIKI; }
    /// While his idea changes he can be sent at once: he waits until it shows.
    bool takesStart() const override { return animStat == STEP_TAIKI || animStat == STEP_CHANGE_STATUS; }

private:
    enum Step {
        STEP_CLEAR = 3,
        STEP_BAD_MAZU,
        STEP_BAD_HEALTHY,
        STEP_BAD_GATTSURI,
        STEP_JAGA_FALL,
        STEP_CHANGE_STATUS,
        STEP_START_STANDBY,
    };
    enum Item { ITEM_NO_KOTTERI = 1, ITEM_NO_HEALTHY, ITEM_NO_DELI };
    /// The flyer's place among the tap targets.
    static constexpr int kTapDeli = 3;
    /// What the father holds; each is the number of that item.
    enum Status {
        ST_MAZU = 0,
        ST_GATTSURI = ITEM_NO_KOTTERI,
        ST_HEALTHY = ITEM_NO_HEALTHY,
        ST_DELI = ITEM_NO_DELI
    };
    enum Sticker { kWhimStew = 1, kStuffed, kTinySalad, kSushiNight };

    /// How one dinner goes, from the father at work to the children at the table.
    struct Dinner {
        Step step;
        /// The father at work, and the knife in his hand, if he chops.
        MovieClip& cook;
        MovieClip* kiri;
        MovieClip& dish;
        MovieClip& boy;
        MovieClip& sister;
        /// The father at the table, who waits on his first frame for the children to have eaten.
        MovieClip& fatherAtTable;
        /// What sounds as the table comes into view.
        std::string_view atTable;
        EndTag tag;
        Sticker sticker;
        /// Steps on the father's last picture before the play ends.
        int hold;
    };

    void playStep() override;
    bool startPressed() override;
    void tappedTooSoon(int tap) override;

    void onKotteri() { pickUp(ITEM_NO_KOTTERI, recipeGattsuriMC, kotteriHitAreaMC); }
    void onHealthy() { pickUp(ITEM_NO_HEALTHY, recipeHealthyMC, healthyHitAreaMC); }
    void onDeli();
    void onJaga();
    void onHand();
    void give(Status status);

    void potatoFalls();
    void ideaChanges();
    void setsOff();
    void serve(const Dinner& dinner);
    /// The white-out begins when the father is done.
    bool doneCooking(const Dinner& dinner);
    void laysTable(const Dinner& dinner);
    void sitsDown(const Dinner& dinner);

    /// What the father holds shows in his hand, and what he thinks of making in the bubble.
    static void changeDisp(MovieClip& holder, int status);
    void changeFatherDisp(int status);
    void changeHukidashiDisp(int status) { changeDisp(hukidashiMC, status); }
    void bubbleShows();
    void bubbleHides();
    bool bubbleAtRest() { return passes(hukidashiMC, kBubbleShown); }
    const Dinner& dinnerOf(int step) const;

    static constexpr std::string_view kBubbleShown = "disp_end";

    MovieClip& sozaiMC = actor("_sozaiMC", Still);
    MovieClip& nabeMC = actor("_nabeMC", Still);
    MovieClip& houchouMC = actor("_houchouMC", Still);
    MovieClip& recipeGattsuriMC = actor("_recipeGattsuriMC", Still);
    MovieClip& recipeHealthyMC = actor("_recipeHealthyMC", Still);
    MovieClip& deliChirashiMC = actor("_deliChirashiMC", Still);
    MovieClip& jagaMC = actor("_jagaMC", Still);
    MovieClip& fatherFirstMC = actor("_fatherFirstMC", Playing);
    MovieClip& fatherRecipeMC = actor("_fatherRecipeMC", Hidden);
    MovieClip& fatherHirouMC = actor("_fatherHirouMC", Hidden);
    MovieClip& fatherMoveMazuMC = actor("_fatherMoveMazuMC", Hidden);
    MovieClip& fatherMoveGattsuriMC = actor("_fatherMoveGattsuriMC", Hidden);
    MovieClip& fatherMoveHealtyMC = actor("_fatherMoveHealtyMC", Hidden);
    MovieClip& fatherMoveDeliMC = actor("_fatherMoveDeliMC", Hidden);
    MovieClip& hukidashiMC = actor("_hukidashiMC", Hidden);

    MovieClip& tableHaikeiMC = actor("_tableHaikeiMC", Hidden);
    MovieClip& hiFirstMC = actor("_hiFirstMC", Hidden);
    MovieClip& maFirstMC = actor("_maFirstMC", Hidden);
    MovieClip& fatherBadMC = actor("_fatherBadMC", Hidden);
    MovieClip& fatherClearMC = actor("_fatherClearMC", Hidden);
    MovieClip& tableMC = actor("_tableMC", Hidden);
    MovieClip& ohashiMC = actor("_ohashiMC", Hidden);
    MovieClip& dishMazuMC = actor("_dishMazuMC", Hidden);
    MovieClip& dishGattsuriMC = actor("_dishGattsuriMC", Hidden);
    MovieClip& dishHealthyMC = actor("_dishHealthyMC", Hidden);
    MovieClip& dishDeliMC = actor("_dishDeliMC", Hidden);
    MovieClip& hiBadMazuMC = actor("_hiBadMazuMC", Hidden);
    MovieClip& hiBadGattsuriMC = actor("_hiBadGattsuriMC", Hidden);
    MovieClip& hiBadHealthyMC = actor("_hiBadHealthyMC", Hidden);
    MovieClip& hiClearDeliMC = actor("_hiClearDeliMC", Hidden);
    MovieClip& maBadMazuMC = actor("_maBadMazuMC", Hidden);
    MovieClip& maBadGattsuriMC = actor("_maBadGattsuriMC", Hidden);
    MovieClip& maBadHealthyMC = actor("_maBadHealthyMC", Hidden);
    MovieClip& maClearDeliMC = actor("_maClearDeliMC", Hidden);
    MovieClip& whiteOutMC = actor("_whiteOutMC", Hidden);
    /// The clock that says "not yet" by the flyer, while the father stands in front of it.
    MovieClip& notYetMC = actor("_notYetMC", Hidden);

    MovieClip& kotteriHitAreaMC = clip("_kotteriHitAreaMC");
    MovieClip& healthyHitAreaMC = clip("_healthyHitAreaMC");
    MovieClip& deliHitAreaMC = clip("_deliHitAreaMC");
    MovieClip& jagaHitAreaMC = clip("_jagaHitAreaMC");
    MovieClip& handHitAreaMC = clip("_handHitAreaMC");
    MovieClip& fatherHitAreaMC = clip("_fatherHitAreaMC");

    const Dinner dinners_[4] = {
        {STEP_BAD_MAZU, fatherMoveMazuMC, &fatherMoveMazuMC.clip("kiri"), dishMazuMC, hiBadMazuMC,
         maBadMazuMC, fatherBadMC, "SE_ACHI", EndTag::BAD2, kWhimStew, 1},
        {STEP_BAD_GATTSURI, fatherMoveGattsuriMC, &fatherMoveGattsuriMC.clip("kiri"), dishGattsuriMC,
         hiBadGattsuriMC, maBadGattsuriMC, fatherBadMC, "SE_OISHI", EndTag::BAD, kStuffed, 1},
        {STEP_BAD_HEALTHY,
         fatherMoveHealtyMC,
         nullptr,
         dishHealthyMC,
         hiBadHealthyMC,
         maBadHealthyMC,
         fatherBadMC,
         {},
         EndTag::BAD,
         kTinySalad,
         1},
        {STEP_CLEAR,
         fatherMoveDeliMC,
         nullptr,
         dishDeliMC,
         hiClearDeliMC,
         maClearDeliMC,
         fatherClearMC,
         {},
         EndTag::CLEAR,
         kSushiNight,
         3},
    };

    Status fatherStatus = ST_MAZU;
};

}  // namespace pellimo

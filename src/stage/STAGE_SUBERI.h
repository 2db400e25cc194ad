#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 28. A long roller slide runs down over three screens, and the boy is at its top. On the way down
/// hang a spider web and a stretch of rusty rollers. The branch winds the web up, the spray takes the rust
/// off, and on a piece of cardboard he goes down like the wind; the paint only looks like a help.
class STAGE_SUBERI final : public ComicStage {
public:
    explicit STAGE_SUBERI(Main& main);

    void _start() override;
    bool isIdle() const override;

private:
    enum Step {
        STEP_START = 2,
        STEP_CLEAR,
        STEP_BAD_SABI,
        STEP_BAD_PENKI,
        STEP_BAD_KUMO,
        STEP_BAD_YABUKE,
        STEP_BAD_DAN_SABI,
        STEP_BAD_DAN_PENKI,
        STEP_BAD_DAN_KUMO,
        STEP_GET_KI,
        STEP_PENKINURI,
        STEP_SABITORI,
        STEP_KUMONOSU_ZYOKYO,
    };
    enum Item { ITEM_NO_SABIKAN = 1, ITEM_NO_KI, ITEM_NO_DAN, ITEM_NO_PENKIKAN };
    enum Sticker { kWebbed = 1, kStuckOnRust, kPaintedSeat, kFlownOff, kTornShorts, kLikeTheWind };
    enum Rollers { kRusty, kCleaned, kPainted };

    /// One way down the slide: the step, the boy's clip and how it ends.
    struct Ride {
        Step step;
        MovieClip& clip;
        EndTag tag;
        Sticker sticker;
    };

    void startPlayMC() override { playAll(hiFirstMC); }
    void playStep() override;

    void onHi();
    void onDan();
    void onKi();
    void onSabiKan();
    void onPenkiKan();
    void onKumonosu();

    void paint();
    void clean();
    void windWebUp();
    void sitOnCardboard();

    void climbsUp();
    void branchComesLoose();
    void paintGoesOn();
    void rustComesOff();
    void webIsWound();
    void rides(const Ride& ride);
    /// Back to waiting for the player, with the arrows.
    void idle();

    Ride& rideFor(Step step);
    Step chooseRide() const;

    MovieClip& hiFirstMC = actor("_hiFirstMC", Still);
    MovieClip& hiDanTaikiMC = actor("_hiDanTaikiMC", Hidden);
    MovieClip& hiTemaeUdeMC = actor("_hiTemaeUdeMC", Hidden);
    MovieClip& hiBadKumoMC = actor("_hiBadKumoMC", Hidden);
    MovieClip& hiBadSabiMC = actor("_hiBadSabiMC", Hidden);
    MovieClip& hiBadPantsuMC = actor("_hiBadPantsuMC", Hidden);
    MovieClip& hiBadPenkiMC = actor("_hiBadPenkiMC", Hidden);
    MovieClip& hiBadDanKumoMC = actor("_hiBadDanKumoMC", Hidden);
    MovieClip& hiBadDanSabiMC = actor("_hiBadDanSabiMC", Hidden);
    MovieClip& hiBadDanPenkiMC = actor("_hiBadDanPenkiMC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& fatherMC = actor("_fatherMC", Playing);
    MovieClip& treeMC = actor("_treeMC", Still);
    MovieClip& danMC = actor("_danMC", Still);
    MovieClip& kanSabiMC = actor("_kanSabiMC", Still);
    MovieClip& kanPenkiMC = actor("_kanPenkiMC", Still);
    MovieClip& rollerSabiMC = actor("_rollerSabiMC", Still);
    MovieClip& rollerSabiToriMC = actor("_rollerSabiToriMC", Hidden);
    MovieClip& rollerPenkiNuriMC = actor("_rollerPenkiNuriMC", Hidden);
    MovieClip& keeperMC = actor("_keeperMC", Still);
    MovieClip& rollerPenkiMC = actor("_rollerPenkiMC", Hidden);
    MovieClip& kumonosuMC = actor("_kumonosuMC", Still);
    MovieClip& kumonosuToruMC = actor("_kumonosuToruMC", Hidden);
    MovieClip& hiHitAreaMC = clip("_hiHitAreaMC");
    MovieClip& danHitAreaMC = clip("_danHitAreaMC");
    MovieClip& kiHitAreaMC = clip("_kiHitAreaMC");
    MovieClip& sabiKanHitAreaMC = clip("_sabiKanHitAreaMC");
    MovieClip& penkiKanHitAreaMC = clip("_penkiKanHitAreaMC");
    MovieClip& rollerHitAreaMC = clip("_rollerHitAreaMC");
    MovieClip& kumonosuHitAreaMC = clip("_kumonosuHitAreaMC");

    Ride rides_[8] = {
        {STEP_CLEAR, hiClearMC, EndTag::CLEAR, kLikeTheWind},
        {STEP_BAD_SABI, hiBadSabiMC, EndTag::BAD, kStuckOnRust},
        {STEP_BAD_PENKI, hiBadPenkiMC, EndTag::BAD, kPaintedSeat},
        {STEP_BAD_KUMO, hiBadKumoMC, EndTag::BAD, kWebbed},
        {STEP_BAD_YABUKE, hiBadPantsuMC, EndTag::BAD, kTornShorts},
        {STEP_BAD_DAN_SABI, hiBadDanSabiMC, EndTag::BAD, kStuckOnRust},
        {STEP_BAD_DAN_PENKI, hiBadDanPenkiMC, EndTag::BAD2, kFlownOff},
        {STEP_BAD_DAN_KUMO, hiBadDanKumoMC, EndTag::BAD, kWebbed},
    };
    /// Paint always wins: once painted, the spray only cleans what is under the paint.
    Rollers rollerStatus = kRusty;
};

}  // namespace pellimo

/*
 * Holds the state of the pudding stage: the clips, the ending steps and two counters. The pick-up
 * and door handlers leave the stage open, while the drops and the chair go through endWith and
 * commit it to one ending. The clip references are bound as the object is built, after the base
 * class, whose functions they call.
 */
#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 7. The sister is crying in the kitchen for a pudding. Her rabbit is no comfort, and she can neither
/// fetch the pudding nor open it by herself: it takes the father to serve it.
class STAGE_NAKI final : public ComicStage {
public:
    explicit STAGE_NAKI(Main& main);

    void _start() override;

private:
    enum Step { STEP_BAD_USAGI = 3, STEP_BAD_EGG, STEP_BAD_PURIN, STEP_CLEAR };
    // An item's number ties its pickUp to its onDrop, so both must use the same one.
    enum Item { ITEM_NO_USAGI = 1, ITEM_NO_PURIN };
    enum Sticker { kBrokenVase = 1, kDroppedEgg, kPuddingHat, kPuddingServed };

    void playStep() override;

    void onUsagi() { pickUp(ITEM_NO_USAGI, usagiMC, usagiHitAreaMC); }
    void onPurin() { pickUp(ITEM_NO_PURIN, purinMC, purinHitAreaMC); }
    void onFriezeOpen() { swingDoor(true); }
    void onFriezeClose() { swingDoor(false); }
    void swingDoor(bool open);
    void showFridge(bool open);
    void onIsu();
    // `idle` is the figure now on show and `first` the clip that takes its place.
    void endWith(Step ending, MovieClip& idle, MovieClip& first);

    void throwRabbit();
    void raidFridge();
    void wrestleWithLid();
    void servePudding();
    void shockFather();

    MovieClip& maFirstMC = actor("_maFirstMC", Playing);
    MovieClip& maBadUsagiMC = actor("_maBadUsagiMC", Hidden);
    MovieClip& maBadIsuHikuMC = actor("_maBadIsuHikuMC", Hidden);
    MovieClip& maBadFrieze1MC = actor("_maBadFrieze1MC", Hidden);
    MovieClip& maBadFrieze2MC = actor("_maBadFrieze2MC", Hidden);
    MovieClip& maBadPurin1MC = actor("_maBadPurin1MC", Hidden);
    MovieClip& maBadPurin2MC = actor("_maBadPurin2MC", Hidden);
    MovieClip& maBadPurin3MC = actor("_maBadPurin3MC", Hidden);
    MovieClip& maClear1MC = actor("_maClear1MC", Hidden);
    MovieClip& maClear2MC = actor("_maClear2MC", Hidden);
    MovieClip& fatherFirstMC = actor("_fatherFirstMC", Playing);
    MovieClip& fatherBadMC = actor("_fatherBadMC", Hidden);
    MovieClip& fatherClear1MC = actor("_fatherClear1MC", Hidden);
    // Shown while the sister eats; the ending waits for her clip, not for this one.
    MovieClip& fatherClear2MC = actor("_fatherClear2MC", Hidden);
    MovieClip& kabinMC = actor("_kabinMC", Still);
    MovieClip& usagiMC = actor("_usagiMC", Still);
    MovieClip& friezeMC = actor("_friezeMC", Still, Input::On);
    MovieClip& friezeCloseMC = actor("_friezeMC._friezeCloseMC", Still);
    MovieClip& friezeOpenMC = actor("_friezeMC._friezeOpenMC", Hidden);
    MovieClip& eggMC = actor("_friezeMC._eggMC", Still);
    MovieClip& purinMC = actor("_friezeMC._purinMC", Still, Input::On);
    MovieClip& isuMC = actor("_isuMC", Still, Input::On);
    // Stays hidden until she has finished pulling the chair; isuMC is hidden as soon as the chair
    // is tapped.
    MovieClip& isu2MC = actor("_isu2MC", Hidden, Input::On);
    MovieClip& eggFallMC = actor("_eggFallMC", Hidden);
    MovieClip& usagiHitAreaMC = clip("_usagiHitAreaMC");
    MovieClip& purinHitAreaMC = clip("_purinHitAreaMC");
    // Named for the door's present state: this one is live while the fridge is shut, and a tap on
    // it opens the door. It starts shown and its partner hidden, to match the shut door above.
    MovieClip& friezeCloseHitAreaMC = clip("_friezeCloseHitAreaMC");
    MovieClip& friezeOpenHitAreaMC = hiddenClip("_friezeOpenHitAreaMC");

    /// Steps that found the rummaging, and the eating, on its last frame.
    int eggGosoCount = 0;
    // Neither count is set back to 0, so each serves a single run of its ending.
    int clearCount = 0;
};

}  // namespace pellimo

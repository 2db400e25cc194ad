#pragma once

#include <array>

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 15. The boy falls asleep and dreams of a toilet, and his dream self keeps running for it from every
/// side. Each runner tapped is sent back the way he came. Once a snot bubble grows on the sleeper's nose, a
/// tap pops it and he wakes in time; a runner who gets there, or a bubble left alone, wets the bed.
///
/// The scene is taller than the screen and scrolls itself: it opens raised on the bedroom, comes down to the
/// dream above the sleeper, and goes back up when he wakes.
class STAGE_ONESYO final : public ComicStage {
public:
    explicit STAGE_ONESYO(Main& main);

    void _start() override;
    /// Taps count only while the dream runs; the bubble tap is the way out of it.
    bool takesTaps() const override { return animStat == STEP_PLAYING; }

private:
    enum Step {
        STEP_START_MAE = 3,
        STEP_START_MAE_2,
        STEP_STANDBY,
        STEP_PLAYING,
        STEP_BAD_TOUTATSU,
        STEP_BAD_LIMIT,
        STEP_CLEAR,
        STEP_CLEAR_2,
    };
    enum Sticker { kDreamToilet = 1, kOverslept, kJustInTime };
    /// What the dream has got to: the first sleeping pattern, the final one, the bubble.
    enum class Phase { First = 1, Final = 3, Bubble = 4 };
    enum class Bubble { Small = 1, Big = 3 };

    /// One side from which the dream self runs for the toilet.
    struct Runner {
        MovieClip& walker;
        MovieClip& back;
        /// The sleeper's labels that send him off.
        std::string_view label;
        std::string_view secondLabel;
        /// The walker's frame when he was last turned back; 0 once a tap has done it, -1 before.
        int kaihiFrame = -1;
    };

    void startPlayMC() override;
    void playStep() override;

    void onRunner(Runner& runner);
    void onChouchin();

    void slideDown();
    void dreamOpens();
    void toiletAppears();
    void standBy();
    void dreamRuns();
    void runnerReachesToilet();
    void lastRunnerComes();
    void dreamCloses();
    void boyWakesUp();

    /// Sends off the runner of whichever side the sleeper's clip stands on.
    void sendRunners(const MovieClip& sleeper, bool bubblePhase);
    /// The dream opens on one runner alone, who comes at half the pace of the others while the sleeper's
    /// first pattern waits for him, and the pattern goes on once he has been sent back: one new to the dream
    /// has eight seconds to see what he is after, and what a tap does to him, before anybody else comes.
    void firstRunnerDawdles();
    /// The first runner on his last frame, in the order top, right, bottom, left.
    Runner* arrived();
    void turnBack(Runner& runner);
    void turnBackAll();
    void startBadEnding(Runner& runner);
    void hurryOff();
    /// The part that both bad endings share: the wet bed, and the morning after, where the boy who slept
    /// through the time is found still asleep in the futon.
    void wetBed(Sticker sticker);
    void fadeBubbles();
    /// Brings the dream's sun on with the sleeper, a frame for each of his; at a new pattern it goes on from
    /// where the last one left it.
    void dawnKeepsPace(const MovieClip& sleeper);
    /// Moves the scene, and the snapshot with it.
    void setOffset(int y);

    // The bedroom.
    MovieClip& hiFirstMC = actor("_hiFirstMC", Still);
    MovieClip& futonFirstMC = actor("_futonFirstMC", Playing);
    MovieClip& futonClearMC = actor("_futonClearMC", Hidden);
    MovieClip& hiNeteruFirstMC = actor("_hiNeteruFirstMC", Hidden);
    MovieClip& hiNeteruSecondMC = actor("_hiNeteruSecondMC", Hidden);
    MovieClip& hiNeteruFinalMC = actor("_hiNeteruFinalMC", Hidden);
    MovieClip& hiStandbyMC = actor("_hiStandbyMC", Hidden);
    MovieClip& chouchinSmallMC = actor("_chouchinSmallMC", Hidden);
    MovieClip& chouchinMiddleMC = actor("_chouchinMiddleMC", Hidden);
    MovieClip& chouchinBigMC = actor("_chouchinBigMC", Hidden);
    MovieClip& chouchinWareMC = actor("_chouchinWareMC", Hidden);
    // The dream.
    MovieClip& yumeFieldMC = actor("_yumeFieldMC", Hidden);
    MovieClip& toireMC = yumeFieldMC.clip("_in._toireMC");
    /// The dream's sunrise, which keeps pace with the sleeper through all his patterns: the time that is
    /// left.
    MovieClip& dawnMC = yumeFieldMC.clip("_in._dawnMC");
    MovieClip& toireCloseMC = actor("_toireCloseMC", Hidden);
    MovieClip& hiDreamUeBackMC = actor("_hiDreamUeBackMC", Hidden);
    MovieClip& hiDreamMigiBackMC = actor("_hiDreamMigiBackMC", Hidden);
    MovieClip& hiDreamShitaBackMC = actor("_hiDreamShitaBackMC", Hidden);
    MovieClip& hiDreamHidariBackMC = actor("_hiDreamHidariBackMC", Hidden);
    MovieClip& hiDreamUeStartMC = actor("_hiDreamUeStartMC", Hidden, Input::On);
    MovieClip& hiDreamMigiStartMC = actor("_hiDreamMigiStartMC", Hidden, Input::On);
    MovieClip& hiDreamShitaStartMC = actor("_hiDreamShitaStartMC", Hidden, Input::On);
    MovieClip& hiDreamHidariStartMC = actor("_hiDreamHidariStartMC", Hidden, Input::On);
    MovieClip& hiDreamBadMC = actor("_hiDreamBadMC", Hidden);
    // The endings.
    MovieClip& hiBadSleepMC = actor("_hiBadSleepMC", Hidden);
    MovieClip& whiteOutMC = actor("_whiteOutMC", Hidden);
    MovieClip& haikeiBadMC = actor("_haikeiBadMC", Hidden);
    MovieClip& hiBadMC = actor("_hiBadMC", Hidden);
    MovieClip& motherBadMC = actor("_motherBadMC", Hidden);
    MovieClip& hiWakeUpMC = actor("_hiWakeUpMC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& chouchinHitAreaMC = hiddenClip("_chouchinHitAreaMC");

    /// In the order in which their arrivals are looked at.
    std::array<Runner, 4> runners_{{
        {hiDreamUeStartMC, hiDreamUeBackMC, "ue", "ue_2"},
        {hiDreamMigiStartMC, hiDreamMigiBackMC, "migi", "migi_2"},
        {hiDreamShitaStartMC, hiDreamShitaBackMC, "shita", "shita_2"},
        {hiDreamHidariStartMC, hiDreamHidariBackMC, "hidari", "hidari_2"},
    }};
    Runner& migi_ = runners_[1];

    /// The intro has passed the moment at which the boy is asleep.
    bool START_DOWN = false;
    /// The dream toilet and the sleeper have each come to the end of the intro; they need not at once.
    bool toireReady_ = false;
    bool hiFirstReady_ = false;
    Phase gameStep = Phase::First;
    Bubble hanaStep = Bubble::Small;
    /// The sunrise's frame when the sleeper's present pattern began.
    int dawnBefore_ = 0;
    /// How many steps the bubbles have been fading for.
    int fadeCnt_ = 0;
    /// The scene's height above its rest position.
    int offsetY_ = 0;
};

}  // namespace pellimo

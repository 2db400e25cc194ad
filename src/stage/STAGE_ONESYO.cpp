#include "stage/STAGE_ONESYO.h"

#include <algorithm>

#include "frame/Main.h"
#include "save/Pro.h"

namespace pellimo {
namespace {

/// The scene's height at the start and at the end of the good ending, when the bedroom is in view. At rest,
/// 0, the dream is.
constexpr int kRaisedY = -200;
/// How far the scene slides in a step.
constexpr int kSlideStep = 5;
/// The frame from which the dream opens.
constexpr int kDreamOpensFrame = 2;
/// Steps in which the snot bubbles fade once the dream self has reached the toilet.
constexpr int kBubbleFadeSteps = 10;
/// Once time is up the last runner dashes for the shut toilet at so many times the others' pace.
constexpr int kDashPace = 4;
/// Where the boy who slept through the time is found in the morning, still asleep in the hung-out futon.
constexpr std::string_view kStillAsleepLabel = "OVERSLEPT";

constexpr std::string_view kRunSound = "SE_RUN";
constexpr std::string_view kTapSound = "SE_TAP";
constexpr std::string_view kPopSound = "SE_HARETSU";

const Cue kCues[] = {
    {kPopSound},    {"SE_POWAWAN"}, {"SE_KIRA_SHORT"},  {"SE_JAAA"},
    {kTapSound},    {kRunSound},    {"SE_HANACHOCHIN"}, {"SE_HANACHOCHIN_2", {"SE_HANACHOCHIN"}},
    {"SE_CUSHION"}, {"SE_GAAN"},
};

}  // namespace

STAGE_ONESYO::STAGE_ONESYO(Main& main) : ComicStage(main, "ONESYO", kCues) {
    // On a tall screen the header moves up, and the dream's people with it, so that they keep their room.
    const int topSa = main.pro->topSa();
    for (Runner& runner : runners_) {
        runner.walker.setY(runner.walker.y() - topSa);
        runner.back.setY(runner.back.y() - topSa);
    }
    for (MovieClip* raised : {&hiDreamBadMC, &toireMC, &toireCloseMC}) raised->setY(raised->y() - topSa);
}

void STAGE_ONESYO::_start() {
    for (Runner& runner : runners_) onTap(runner.walker, [this, &runner] { onRunner(runner); });
    onTap(chouchinHitAreaMC, [this] { onChouchin(); });
    changeAnimStat(STEP_START_MAE);
    setOffset(kRaisedY);
    if (!skipsIntro()) return;
    // A retry opens the dream at once, with the boy falling asleep under it.
    changeAnimStat(STEP_START_MAE_2);
    setOffset(0);
    dreamOpens();
    startPlayMC();
}

void STAGE_ONESYO::startPlayMC() {
    playAll(hiFirstMC);
}

void STAGE_ONESYO::playStep() {
    switch (animStat) {
        case STEP_START_MAE: return slideDown();
        case STEP_START_MAE_2: return toiletAppears();
        case STEP_STANDBY: return standBy();
        case STEP_PLAYING: return dreamRuns();
        case STEP_BAD_TOUTATSU: return runnerReachesToilet();
        case STEP_BAD_LIMIT: return lastRunnerComes();
        case STEP_CLEAR: return dreamCloses();
        case STEP_CLEAR_2: return boyWakesUp();
    }
}

void STAGE_ONESYO::onRunner(Runner& runner) {
    if (runner.walker.onLastFrame()) return;
    turnBack(runner);
    runner.kaihiFrame = 0;
    soundContorol(kTapSound);
}

void STAGE_ONESYO::onChouchin() {
    changeAnimStat(STEP_CLEAR);
    turnBackAll();
    hide(chouchinSmallMC, chouchinMiddleMC, chouchinBigMC, hiStandbyMC, toireCloseMC);
    reveal(toireMC, hiWakeUpMC);
    show(chouchinWareMC);
    futonFirstMC.gotoAndStop(1);
    soundContorol(kPopSound);
    stopSound(kRunSound);
}

// The intro.

void STAGE_ONESYO::slideDown() {
    if (passes(hiFirstMC, "START_DOWN")) START_DOWN = true;
    if (!START_DOWN || offsetY_ == 0) return;
    setOffset(offsetY_ + kSlideStep);
    if (offsetY_ != 0) return;
    changeAnimStat(STEP_START_MAE_2);
    dreamOpens();
}

void STAGE_ONESYO::dreamOpens() {
    reveal(yumeFieldMC);
    yumeFieldMC.gotoAndPlay(kDreamOpensFrame);
}

void STAGE_ONESYO::toiletAppears() {
    listenTo(yumeFieldMC);
    if (!passes(yumeFieldMC, "STOP")) return;
    playAll(toireMC);
    changeAnimStat(STEP_STANDBY);
}

void STAGE_ONESYO::standBy() {
    // Each may get there first, and neither need wait on its last frame for the other.
    toireReady_ = toireReady_ || atLastFrame(toireMC);
    hiFirstReady_ = hiFirstReady_ || atLastFrame(hiFirstMC);
    if (!toireReady_ || !hiFirstReady_) return;
    hide(toireMC);
    reveal(toireCloseMC);
    changeAnimStat(STEP_PLAYING);
    change(hiFirstMC, hiNeteruFirstMC);
}

// The dream.

void STAGE_ONESYO::dreamRuns() {
    switch (gameStep) {
        case Phase::First:
            dawnKeepsPace(hiNeteruFirstMC);
            sendRunners(hiNeteruFirstMC, false);
            if (!hiNeteruFirstMC.isPlaying()) firstRunnerDawdles();
            if (passes(hiNeteruFirstMC, "end")) {
                gameStep = Phase::Final;
                dawnBefore_ = dawnMC.currentFrame();
                change(hiNeteruFirstMC, hiNeteruFinalMC);
            }
            break;
        case Phase::Final:
            dawnKeepsPace(hiNeteruFinalMC);
            sendRunners(hiNeteruFinalMC, false);
            if (passes(hiNeteruFinalMC, "end")) {
                gameStep = Phase::Bubble;
                dawnBefore_ = dawnMC.currentFrame();
                change(hiNeteruFinalMC, hiStandbyMC);
                show(chouchinSmallMC);
                reveal(chouchinHitAreaMC);
            }
            break;
        case Phase::Bubble:
            listenTo((hanaStep == Bubble::Small ? chouchinSmallMC : chouchinBigMC).clip("_in"));
            // The sun of the dream is wholly up when time is.
            dawnKeepsPace(hiStandbyMC);
            sendRunners(hiStandbyMC, true);
            if (!passes(hiStandbyMC, "end")) break;
            if (hanaStep == Bubble::Small) {
                hanaStep = Bubble::Big;
                change(chouchinSmallMC, chouchinBigMC);
                break;
            }
            // Time is up: the dream toilet shuts.
            turnBackAll();
            changeAnimStat(STEP_BAD_LIMIT);
            stopSound(kRunSound);
            playAll(toireCloseMC);
            return;
    }
    if (Runner* runner = arrived()) startBadEnding(*runner);
}

void STAGE_ONESYO::sendRunners(const MovieClip& sleeper, bool bubblePhase) {
    const std::string_view label = sleeper.currentLabel();
    for (Runner& runner : runners_) {
        if (label != runner.label && !(bubblePhase && label == runner.secondLabel)) continue;
        // One who is already on his way goes on.
        show(runner.walker);
        soundContorol(kRunSound);
    }
}

void STAGE_ONESYO::dawnKeepsPace(const MovieClip& sleeper) {
    dawnMC.gotoAndStop(dawnBefore_ + sleeper.currentFrame());
}

void STAGE_ONESYO::firstRunnerDawdles() {
    const auto walking =
        std::ranges::find_if(runners_, [](const Runner& runner) { return runner.walker.visible(); });
    if (walking == runners_.end()) {
        hiNeteruFirstMC.play();
        return;
    }
    // Every other step he stands where he is, and the step after he goes on.
    MovieClip& walker = walking->walker;
    if (walker.onLastFrame()) return;
    walker.isPlaying() ? walker.stop() : walker.play();
}

STAGE_ONESYO::Runner* STAGE_ONESYO::arrived() {
    for (Runner& runner : runners_) {
        if (runner.walker.visible() && runner.walker.onLastFrame()) return &runner;
    }
    return nullptr;
}

void STAGE_ONESYO::turnBack(Runner& runner) {
    MovieClip& walker = runner.walker;
    runner.kaihiFrame = walker.currentFrame();
    putAway(walker);
    reveal(runner.back);
    runner.back.gotoAndStop(runner.back.totalFrames() - runner.kaihiFrame + 1);
    playAll(runner.back);
}

void STAGE_ONESYO::turnBackAll() {
    for (Runner& runner : runners_) {
        if (runner.walker.visible()) turnBack(runner);
    }
}

void STAGE_ONESYO::startBadEnding(Runner& runner) {
    hide(runner.walker, runner.back);
    // Somebody got there first: whoever is still on his way turns round at once, also one who got there in
    // the same frame, so that only one boy is ever at the toilet. One who set out in this very frame has not
    // been seen yet, and does not come at all.
    for (Runner& other : runners_) {
        if (!other.walker.visible()) continue;
        if (other.walker.currentFrame() <= 1) {
            putAway(other.walker);
        } else {
            turnBack(other);
        }
    }
    show(hiDreamBadMC);
    stopSound(kRunSound);
    changeAnimStat(STEP_BAD_TOUTATSU);
}

// The endings.

void STAGE_ONESYO::runnerReachesToilet() {
    listenTo(hiDreamBadMC, motherBadMC);
    turnBackAll();
    hurryOff();
    fadeBubbles();
    wetBed(kDreamToilet);
}

void STAGE_ONESYO::lastRunnerComes() {
    listenTo(hiDreamBadMC, motherBadMC);
    if (hiDreamBadMC.visible()) fadeBubbles();
    hurryOff();
    MovieClip& walker = migi_.walker;
    // Time is up and nobody can stop him now: the last one comes at a dash.
    if (walker.visible() && walker.isPlaying() && !walker.onLastFrame())
        walker.gotoAndPlay(std::min(walker.currentFrame() + kDashPace - 1, walker.totalFrames()));
    if (!walker.visible() && passes(toireCloseMC, "TOIRE_CLOSE")) {
        show(walker);
    } else if (!hiDreamBadMC.visible() && atLastFrame(walker)) {
        hide(walker, migi_.back);
        show(hiDreamBadMC);
    } else {
        wetBed(kOverslept);
    }
}

void STAGE_ONESYO::hurryOff() {
    // Those sent back go at twice their pace and leave the dream to the one at the toilet.
    for (Runner& runner : runners_) {
        MovieClip& back = runner.back;
        if (back.visible() && back.isPlaying() && !back.onLastFrame())
            back.gotoAndPlay(back.currentFrame() + 1);
    }
}

void STAGE_ONESYO::wetBed(Sticker sticker) {
    if (!hiBadSleepMC.visible() && atLastFrame(hiDreamBadMC)) {
        hide(hiNeteruFirstMC, hiNeteruSecondMC, hiNeteruFinalMC, hiStandbyMC);
        hide(chouchinSmallMC, chouchinMiddleMC, chouchinBigMC);
        show(hiBadSleepMC);
    } else if (!whiteOutMC.visible() && atLastFrame(hiBadSleepMC)) {
        whiteOut(whiteOutMC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        reveal(haikeiBadMC, motherBadMC);
        if (sticker == kOverslept) {
            replayFrom(hiBadMC, kStillAsleepLabel);
        } else {
            show(hiBadMC);
        }
    } else if (passes(whiteOutMC, kWhiteEndLabel)) {
        playAll(motherBadMC);
    } else if (atLastFrame(whiteOutMC)) {
        end(EndTag::BAD, sticker);
    }
}

void STAGE_ONESYO::fadeBubbles() {
    if (fadeCnt_ == kBubbleFadeSteps) return;
    ++fadeCnt_;
    const double alpha = double(kBubbleFadeSteps - fadeCnt_) / kBubbleFadeSteps;
    // It shrinks back into his nose as it fades, rather than fading where it stood.
    for (MovieClip* bubble : {&chouchinSmallMC, &chouchinMiddleMC, &chouchinBigMC}) {
        bubble->setAlpha(alpha);
        bubble->setScale(alpha);
    }
}

void STAGE_ONESYO::dreamCloses() {
    // The pop breaks the dream: the boys sent back fade away with the burst, and none is left standing in the
    // bedroom once the dream shrinks back into his head.
    const double left = 1.0 - double(chouchinWareMC.currentFrame()) / chouchinWareMC.totalFrames();
    for (Runner& runner : runners_) runner.back.setAlpha(std::min(runner.back.alpha(), left));
    if (finished(chouchinWareMC)) {
        hide(chouchinWareMC);
        yumeFieldMC.play();
    } else if (finished(yumeFieldMC)) {
        hide(yumeFieldMC);
        changeAnimStat(STEP_CLEAR_2);
    }
}

void STAGE_ONESYO::boyWakesUp() {
    listenTo(hiWakeUpMC, hiClearMC);
    if (offsetY_ != kRaisedY) {
        setOffset(offsetY_ - kSlideStep);
        if (offsetY_ == kRaisedY) playAll(hiWakeUpMC);
    } else if (finished(hiWakeUpMC)) {
        hide(hiWakeUpMC, futonFirstMC);
        reveal(futonClearMC);
        show(hiClearMC);
    } else if (finished(hiClearMC)) {
        end(EndTag::CLEAR, kJustInTime);
    }
}

void STAGE_ONESYO::setOffset(int y) {
    offsetY_ = y;
    setY(y);
    selfTileMoveY = y;
}

}  // namespace pellimo

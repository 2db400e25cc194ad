/*
 * Runs a stage as a sequence of numbered steps, the current one in `animStat`. On each pass
 * `play_loop` starts the opening if it is due, moves the clips, lets `playStep` go on, and then
 * answers a recorded tap. Taps and drops are registered beforehand with their reactions, and both
 * go through `react`, which notes the frame in which a reaction changed the step. `watch` records
 * what the current step waits for, and from that `hangReport` tells why it may never go on.
 */
#include "stage/ComicStage.h"

#include <algorithm>

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/Tutility.h"
#include "game/ItemMC.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "save/Pro.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

/// Steps in which a wait was over at rest, after which it is taken to be over for good.
constexpr int kRestingForGood = 48;

std::string frameText(const MovieClip& clip) {
    return "frame " + std::to_string(clip.currentFrame()) + " of " + std::to_string(clip.totalFrames());
}

std::string nameOf(const MovieClip& clip) {
    return clip.name().empty() ? std::string("an unnamed clip") : clip.name();
}

}  // namespace

ComicStage::ComicStage(Main& main, std::string_view tag, std::span<const Cue> cues)
    : STAGE_BASE(main, tag), cues_(cues) {}

void ComicStage::play_loop() {
    if (!playStartAnim && titleCallEnd) {
        playStartAnim = true;
        startPlayMC();
    }
    // Clips that were paused right after a step stand where it saw them, and their cues must not count twice.
    const bool seenAlready = pausedSince(steppedInFrame_);
    // Must follow `pausedSince`, which needs the frame of the step before.
    steppedInFrame_ = main.platform.display.frameNumber();
    mcMove();
    // Reading the tap clears it, so it is answered at most once, even when it comes too soon.
    const int tap = std::exchange(buttonFlg, 0);
    // Taps must be welcome both before and after the step. One that meets a step just opening or
    // just closing to taps goes to `tappedTooSoon`.
    const bool wasTakingTaps = takesTaps();
    if (!seenAlready) playStep();
    if (tap > 0 && wasTakingTaps && takesTaps()) {
        // Codes count from 1, since 0 means no tap: code 3 is the reaction at index 2.
        react(tapReactions_[std::size_t(tap) - 1]);
    } else if (tap > 0) {
        tappedTooSoon(tap);
    }
}

bool ComicStage::hitCheck(const ItemMC& item) {
    if (animStat != STEP_TAIKI) return false;
    // The first match in order of registration wins. A refusal registered before a drop for the
    // same item and target answers while its condition holds, and the drop takes over afterwards.
    const auto drop = std::ranges::find_if(drops_, [&](const Drop& each) {
        return each.itemNo == item.itemNo() && each.target.hitTestPoint(item.position()) &&
               (!each.allowed || each.allowed());
    });
    if (drop == drops_.end()) {
        missed(item);
        return false;
    }
    // A refusal runs its answer too, but returns false and does not count as missed.
    if (drop->reaction) react(drop->reaction);
    return drop->takesItem;
}

void ComicStage::react(const std::function<void()>& reaction) {
    const int before = animStat;
    reaction();
    if (animStat != before) sequenceBegunIn_ = main.platform.display.frameNumber();
}

bool ComicStage::goToStartGame() {
    // In the very frame in which a reaction changed the step, the start is turned down; from the
    // next frame on it can go through.
    if (!takesStart() || sequenceBegunIn_ == main.platform.display.frameNumber()) return false;
    return startPressed();
}

bool ComicStage::watch(const MovieClip& clip, std::string_view label, bool over, bool onShow) {
    // The records belong to one step, so the first wait of another step clears them.
    if (watchedStep_ != animStat) {
        watches_.clear();
        watchedStep_ = animStat;
    }
    // Clip and label together identify a wait, so asking again on later frames adds to the same
    // record.
    auto found = std::ranges::find_if(
        watches_, [&](const Watch& each) { return each.clip == &clip && each.label == label; });
    if (found == watches_.end()) found = watches_.insert(watches_.end(), {&clip, std::string(label), onShow});
    if (over) {
        ++found->over;
        if (!clip.isPlaying()) ++found->overAtRest;
    }
    return over;
}

std::string ComicStage::hangReport() const {
    // Until the new step has made its first wait, the records are those of an earlier one and tell
    // nothing about it.
    if (watchedStep_ != animStat) return {};
    for (const Watch& watch : watches_) {
        const std::string why = whyNever(watch);
        if (why.empty()) continue;
        const std::string name = nameOf(*watch.clip);
        const std::string wanted = !watch.label.empty() ? name + " to pass its label \"" + watch.label + "\""
                                   : watch.onShow       ? name + " to finish on show"
                                                        : name + "'s last frame";
        return "step " + std::to_string(animStat) + " waits for " + wanted + ", but " + why;
    }
    return {};
}

// Gives the reason why a wait cannot end, or an empty text while it still may. Waits that were
// over at least once are settled first, so the later tests deal only with those that never were.
std::string ComicStage::whyNever(const Watch& watch) {
    const MovieClip& clip = *watch.clip;
    const std::string name = nameOf(clip);
    if (!watch.label.empty() && watch.overAtRest >= kRestingForGood)
        return name + " rests on it (" + frameText(clip) + "), so the step finds it there on every frame";
    if (watch.label.empty() && watch.over > 0 && clip.isPlaying())
        return name + " loops: it passes its last frame and goes on, and never rests there";
    // The wait was over before and the clip neither rests on the label for long nor loops, so
    // there is no verdict.
    if (watch.over > 0) return {};
    // A hidden clip is usually one that was put away, and so also stopped: that it is hidden is the news.
    if (!clip.visible() && (watch.onShow || !clip.isPlaying()))
        return name + " is hidden" + (clip.isPlaying() ? "" : ", stopped on " + frameText(clip));
    // A clip that is still playing may yet get there.
    if (clip.isPlaying()) return {};
    if (!watch.label.empty()) return name + " has stopped on " + frameText(clip) + " without it";
    if (!clip.onLastFrame()) return name + " has stopped on " + frameText(clip);
    return {};
}

bool ComicStage::knowsCue(std::string_view label) const {
    return label == kClearCue || label == kStopCue ||
           std::ranges::find(cues_, label, &Cue::label) != cues_.end();
}

std::vector<std::string_view> ComicStage::soundsOf(std::string_view label) const {
    const auto cue = std::ranges::find(cues_, label, &Cue::label);
    if (cue == cues_.end()) return {};
    // A cue with neither list plays the sound named like its label. One with only a stop list
    // gives the empty play list, and so just stops.
    return cue->play.empty() && cue->stop.empty() ? std::vector{cue->label} : cue->play;
}

std::vector<int> ComicStage::items() const {
    std::vector<int> numbers;
    for (const Drop& drop : drops_) {
        // An item with several targets is listed once, at the place of its first.
        if (std::ranges::find(numbers, drop.itemNo) == numbers.end()) numbers.push_back(drop.itemNo);
    }
    return numbers;
}

std::vector<const MovieClip*> ComicStage::dropTargets() const {
    std::vector<const MovieClip*> targets;
    for (const Drop& drop : drops_) targets.push_back(&drop.target);
    return targets;
}

void ComicStage::soundContorol(std::string_view label) {
    STAGE_BASE::soundContorol(label);
    const auto cue = std::ranges::find(cues_, label, &Cue::label);
    // Stopping comes before playing, so a cue that names the same effect in both starts it afresh.
    if (cue != cues_.end() && !cue->stop.empty()) stopSound(cue->stop);
    for (const std::string_view name : soundsOf(label)) playSound(name);
}

void ComicStage::playSound(std::string_view name) {
    if (!name.starts_with("BGM_")) return main.soundMaster->playSE(name);
    // `playBGM` leaves the current track as it is, so without this stop a cue for that track would
    // not start it again.
    main.soundMaster->stopBGM();
    main.soundMaster->playBGM(name);
}

void ComicStage::stopSound(std::string_view effect) {
    main.soundMaster->stopSE(effect);
}

void ComicStage::fadeInMusic(std::string_view track, int milliseconds) {
    main.soundMaster->playFadeBGM(track, milliseconds);
}

void ComicStage::fadeOutMusic(int milliseconds) {
    main.soundMaster->stopFadeBGM(milliseconds);
}

std::shared_ptr<const BitmapData> ComicStage::capture(const Rect& area) const {
    // The stage is shifted so that the area's corner lands on the picture's origin: with an area
    // at (100, 40), the point (130, 50) is drawn at (30, 10).
    return BitmapData::draw({area.width, area.height}, kWhite, *this, Matrix::translation(-area.x, -area.y));
}

MovieClip& ComicStage::actor(std::string_view path, Start start, Input input) {
    MovieClip& placed = clip(path);
    placed.setVisible(start != Hidden);
    Tutility::toEnabled(placed, input == Input::On);
    start == Playing ? playTree(placed) : stopTree(placed);
    pushAnimMC(placed);
    return placed;
}

MovieClip& ComicStage::hiddenClip(std::string_view path) {
    MovieClip& placed = clip(path);
    placed.setVisible(false);
    return placed;
}

void ComicStage::onTap(MovieClip& target, std::function<void()> reaction) {
    // The reaction is stored first, so the new size is its code. The listener only records the
    // code, and of two taps before the next pass the later one counts.
    tapReactions_.push_back(std::move(reaction));
    const int code = int(tapReactions_.size());
    main.myClickManager->addEventListener(target, [this, code](const PointerEvent&) { buttonFlg = code; });
}

void ComicStage::onDrop(int itemNo, MovieClip& target, std::function<void()> reaction,
                        std::function<bool()> allowed) {
    drops_.push_back({itemNo, target, std::move(reaction), std::move(allowed), true});
}

void ComicStage::refuseDrop(int itemNo, MovieClip& target, std::function<bool()> when,
                            std::function<void()> answer) {
    drops_.push_back({itemNo, target, std::move(answer), std::move(when), false});
}

bool ComicStage::skipsIntro() {
    // On a retry the opening is marked as started already, so `play_loop` does not call
    // `startPlayMC`.
    playStartAnim = main.pro->getRetryFlg();
    return playStartAnim;
}

void ComicStage::playTree(MovieClip& clip) {
    Tutility::_playAllClips(clip);
}

void ComicStage::stopTree(MovieClip& clip) {
    Tutility::_stopAllClips(clip);
}

void ComicStage::change(MovieClip& from, MovieClip& to) {
    hide(from);
    show(to);
}

void ComicStage::moveOn(MovieClip& from, MovieClip& to) {
    putAway(from);
    show(to);
}

bool ComicStage::waited(double seconds) {
    // At 24 frames a second, a wait of 0.5 s is over on the 12th call. The single counter then
    // returns to 0 for the next wait, so two waits must not run side by side.
    if (++delayCnt < int(main.fps * seconds)) return false;
    delayCnt = 0;
    return true;
}

void ComicStage::beginEnding(int step) {
    endFooterDown();
    changeAnimStat(step);
}

void ComicStage::end(EndTag tag, int sticker) {
    main.pro->setStickerStatGameScene(sticker);
    gotoResult(tag);
}

void ComicStage::endAfterHold(const MovieClip& clip, EndTag tag, int sticker, int sightings) {
    // The count must match exactly, so a higher one does not end the stage again. A number of
    // sightings below 1 is taken as 1.
    if (holdOn(clip) == std::max(sightings, 1)) end(tag, sticker);
}

void ComicStage::clearAfter(const MovieClip& clip, int sticker, int sightings) {
    // The clear cue is given only while `endCount` is 0, and before the hold is counted.
    if (clip.onLastFrame() && endCount == 0) soundContorol(kClearCue);
    endAfterHold(clip, EndTag::CLEAR, sticker, sightings);
}

bool ComicStage::dismayAfter(const MovieClip& mishap, MovieClip& onlooker, MovieClip& dismayed, EndTag tag,
                             int sticker) {
    // The visible onlooker stands for a swap still to come. True is returned only on the call that
    // swaps; the other calls look to the hold on the dismayed clip.
    if (onlooker.visible() && atLastFrame(mishap)) {
        change(onlooker, dismayed);
        return true;
    }
    endAfterHold(dismayed, tag, sticker, 1);
    return false;
}

}  // namespace pellimo

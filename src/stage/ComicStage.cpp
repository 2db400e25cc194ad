#include "stage/ComicStage.h"

#include <algorithm>

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/Tutility.h"
#include "game/ItemMC.h"
#include "platform/display/Display.h"
#include "save/Pro.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

constexpr int kEndHold = 2;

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
    steppedInFrame_ = main.platform.display.frameNumber();
    mcMove();
    const int tap = std::exchange(buttonFlg, 0);
    const bool wasTakingTaps = takesTaps();
    if (!seenAlready) playStep();
    if (tap > 0 && wasTakingTaps && takesTaps()) tapReactions_[std::size_t(tap) - 1]();
}

bool ComicStage::hitCheck(const ItemMC& item) {
    if (animStat != STEP_TAIKI) return false;
    const auto drop = std::ranges::find_if(drops_, [&](const Drop& each) {
        return each.itemNo == item.itemNo() && each.target.hitTestPoint(item.position()) &&
               (!each.allowed || each.allowed());
    });
    if (drop == drops_.end()) return false;
    drop->reaction();
    return true;
}

bool ComicStage::knowsCue(std::string_view label) const {
    return label == kClearCue || label == kStopCue ||
           std::ranges::find(cues_, label, &Cue::label) != cues_.end();
}

std::vector<std::string_view> ComicStage::soundsOf(std::string_view label) const {
    const auto cue = std::ranges::find(cues_, label, &Cue::label);
    if (cue == cues_.end()) return {};
    return cue->play.empty() && cue->stop.empty() ? std::vector{cue->label} : cue->play;
}

std::vector<int> ComicStage::items() const {
    std::vector<int> numbers;
    for (const Drop& drop : drops_) {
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
    if (cue != cues_.end() && !cue->stop.empty()) stopSound(cue->stop);
    for (const std::string_view name : soundsOf(label)) playSound(name);
}

void ComicStage::playSound(std::string_view name) {
    if (!name.starts_with("BGM_")) return main.soundMaster->playSE(name);
    main.soundMaster->stopBGM();
    main.soundMaster->playBGM(name);
}

void ComicStage::stopSound(std::string_view effect) {
    main.soundMaster->stopSE(effect);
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
    tapReactions_.push_back(std::move(reaction));
    const int code = int(tapReactions_.size());
    main.myClickManager->addEventListener(target, [this, code](const PointerEvent&) { buttonFlg = code; });
}

void ComicStage::onDrop(int itemNo, MovieClip& target, std::function<void()> reaction,
                        std::function<bool()> allowed) {
    drops_.push_back({itemNo, target, std::move(reaction), std::move(allowed)});
}

bool ComicStage::skipsIntro() {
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

void ComicStage::endAfterHold(const MovieClip& clip, EndTag tag, int sticker) {
    if (holdOn(clip) == kEndHold) end(tag, sticker);
}

void ComicStage::clearAfter(const MovieClip& clip, int sticker) {
    if (clip.onLastFrame() && endCount == 0) soundContorol(kClearCue);
    endAfterHold(clip, EndTag::CLEAR, sticker);
}

}  // namespace pellimo

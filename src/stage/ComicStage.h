#pragma once

#include <functional>
#include <span>

#include "game/STAGE_BASE.h"

namespace pellimo {

/// What a frame label makes a stage play. With nothing else given, that is the sound of the label's name.
struct Cue {
    std::string_view label;
    /// Effects, in this order; a music track replaces the current one.
    std::vector<std::string_view> play = {};
    /// An effect that is stopped first.
    std::string_view stop = {};
};

/// The pattern that every stage follows, and the verbs in which it tells its story; docs/stages.md is the
/// guide.
///
/// A stage is a cast of clips, one for each moment of each character, and a step number. Taps and drops
/// start a sequence; each step of it watches its clips and swaps in the next, until an ending is reported.
class ComicStage : public STAGE_BASE {
public:
    /// Starts the intro once the title call is over, runs the current step, then answers the latest tap.
    void play_loop() final;
    /// Offers the item to the drop targets in the order of their registration.
    bool hitCheck(const ItemMC& item) override;

    /// Whether a tap made now would be answered. One that is not is forgotten.
    virtual bool takesTaps() const { return animStat == STEP_TAIKI; }
    /// Whether the stage is waiting for the player.
    virtual bool isIdle() const { return takesTaps(); }
    bool knowsCue(std::string_view label) const;
    /// What the stage's own cue table plays for the label.
    std::vector<std::string_view> soundsOf(std::string_view label) const;
    /// How many good endings, and so clear pictures, the stage has.
    virtual int goodEndings() const { return 1; }
    /// The items that the stage can be offered.
    std::vector<int> items() const;
    std::vector<const MovieClip*> dropTargets() const;

protected:
    /// How a clip is at the start of the play.
    enum class Start { Playing, Still, Hidden };
    enum class Input { Off, On };
    using enum Start;

    /// `cues` must outlive the stage.
    ComicStage(Main& main, std::string_view tag, std::span<const Cue> cues);

    /// Starts the intro.
    virtual void startPlayMC() {}
    /// The work of the current step.
    virtual void playStep() = 0;
    void soundContorol(std::string_view label) override;

    // Setting up.

    /// A placed clip, put into its starting state with everything in it and registered for pauses.
    MovieClip& actor(std::string_view path, Start start, Input input = Input::Off);
    /// A hit area that takes no taps until it is made visible.
    MovieClip& hiddenClip(std::string_view path);
    void onTap(MovieClip& target, std::function<void()> reaction);
    /// The drop is tested against the target's bounding box, visible or not, and only while `allowed`.
    void onDrop(int itemNo, MovieClip& target, std::function<void()> reaction,
                std::function<bool()> allowed = {});
    /// In a retry, marks the intro as done and says so; the stage then puts its clips where the intro ends.
    bool skipsIntro();

    // Acting. Each takes any number of clips, and reaches everything in them.

    void playAll(auto&... clips) { (playTree(clips), ...); }
    void stopAll(auto&... clips) { (stopTree(clips), ...); }
    void show(auto&... clips) { ((clips.setVisible(true), playTree(clips)), ...); }
    void hide(auto&... clips) { ((clips.setVisible(false), stopTree(clips)), ...); }
    /// Shown and played from frame 1, for a moment that comes round more than once.
    void replay(auto&... clips) { ((clips.gotoAndPlay(1), show(clips)), ...); }
    /// Hidden and back on frame 1, so that no step finds it finished again.
    void putAway(auto&... clips) { ((clips.gotoAndStop(1), hide(clips)), ...); }
    /// A character goes on to its next moment.
    void change(MovieClip& from, MovieClip& to);
    /// The same, with the finished moment put away.
    void moveOn(MovieClip& from, MovieClip& to);
    /// The thing leaves the scene, with its hit area, and comes into the bar with its popup.
    void pickUp(int itemNo, auto&... clips) { hide(clips...), getItem(itemNo); }
    void stopSound(std::string_view effect);

    // Watching.

    /// On show and on its last frame.
    static bool finished(const MovieClip& clip) { return clip.visible() && clip.onLastFrame(); }
    static bool passes(const MovieClip& clip, std::string_view label) { return clip.currentLabel() == label; }
    /// Plays the cues that the clips stand on.
    void listenTo(const auto&... clips) { (soundContorol(clips.currentLabel()), ...); }
    /// Counts this step, and is true once every so many seconds.
    bool waited(double seconds);

    // Ending.

    /// Enters the first step of an ending, for which the item bar and the arrows go.
    void beginEnding(int step);
    /// Reports the sticker of this local number and ends the play.
    void end(EndTag tag, int sticker);
    /// How many steps have found the clip on its last frame, this one included; 0 when this one does not.
    int holdOn(const MovieClip& clip) { return clip.onLastFrame() ? ++endCount : 0; }
    /// Ends the play on the second step that finds the clip on its last frame.
    void endAfterHold(const MovieClip& clip, EndTag tag, int sticker);
    /// The usual good ending: the fanfare when the clip reaches its last frame, and the end a step later.
    void clearAfter(const MovieClip& clip, int sticker);

private:
    struct Drop {
        int itemNo;
        MovieClip& target;
        std::function<void()> reaction;
        std::function<bool()> allowed;
    };

    static void playTree(MovieClip& clip);
    static void stopTree(MovieClip& clip);
    void playSound(std::string_view name);

    std::span<const Cue> cues_;
    /// The tap code in `buttonFlg` is a place in this list, counted from 1.
    std::vector<std::function<void()>> tapReactions_;
    std::vector<Drop> drops_;
    std::int64_t steppedInFrame_ = 0;
    int endCount = 0;
};

}  // namespace pellimo

#pragma once

#include <functional>
#include <span>
#include <string>

#include "game/STAGE_BASE.h"

namespace pellimo {

class BitmapData;

/// What a stage's verbs do when not told otherwise.
struct StageDefaults {
    /// Steps that find an ending's clip on its last frame before the play ends.
    static constexpr int endHold = 2;
    /// Milliseconds in which a stage's music comes up.
    static constexpr int musicFade = 1000;
};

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
    /// Starts the intro once the title call is over, runs the current step, then answers the latest tap. A
    /// tap made while a popup was on its way out has waited for it, and is answered in this first step after.
    void play_loop() final;
    /// Offers the item to the drop targets in the order of their registration. A refusing target that is
    /// hit ends the search.
    bool hitCheck(const ItemMC& item) override;
    /// Answers a press of the start or go-forward button: only in a step that `takesStart`, and never in the
    /// frame in which a tap or a drop has begun a sequence.
    bool goToStartGame() final;

    /// Whether a tap made now would be answered. One that is not is forgotten, after `tappedTooSoon`.
    virtual bool takesTaps() const { return animStat == STEP_TAIKI; }
    /// Whether the stage is waiting for the player.
    virtual bool isIdle() const { return takesTaps(); }
    /// Whether a press of the start button made now would be answered.
    virtual bool takesStart() const { return animStat == STEP_TAIKI; }
    bool knowsCue(std::string_view label) const;
    /// What the stage's own cue table plays for the label.
    std::vector<std::string_view> soundsOf(std::string_view label) const;
    /// How many good endings, and so clear pictures, the stage has.
    virtual int goodEndings() const { return 1; }
    /// The items that the stage can be offered.
    std::vector<int> items() const;
    std::vector<const MovieClip*> dropTargets() const;
    /// Why the current step may never end, from what it has been waiting for: a clip that rests on the label
    /// that the step waits for it to pass, or one that never comes to rest on the last frame that it waits
    /// for. Empty when nothing points to such a mistake.
    std::string hangReport() const;

protected:
    /// How a clip is at the start of the play.
    enum class Start { Playing, Still, Hidden };
    enum class Input { Off, On };
    using enum Start;

    /// The labels of a white-out's cover: from the first it is white, from the second the scene shows.
    static constexpr std::string_view kWhiteLabel = "white";
    static constexpr std::string_view kWhiteEndLabel = "white_end";

    /// `cues` must outlive the stage.
    ComicStage(Main& main, std::string_view tag, std::span<const Cue> cues);

    /// Starts the intro.
    virtual void startPlayMC() {}
    /// The start button was pressed in a step that takes it; true when that begins an ending.
    virtual bool startPressed() { return false; }
    /// The work of the current step.
    virtual void playStep() = 0;
    void soundContorol(std::string_view label) override;

    // Setting up.

    /// A placed clip, put into its starting state with everything in it and registered for pauses.
    MovieClip& actor(std::string_view path, Start start, Input input = Input::Off);
    /// A hit area that takes no taps until it is made visible.
    MovieClip& hiddenClip(std::string_view path);
    void onTap(MovieClip& target, std::function<void()> reaction);
    /// The drop is tested against the target's bounding box, visible or not, and only while `allowed`;
    /// while not, the targets registered after it are tried.
    void onDrop(int itemNo, MovieClip& target, std::function<void()> reaction,
                std::function<bool()> allowed = {});
    /// While `when` holds, the item dropped on the target is refused there, and no target registered after
    /// this is tried.
    /// With an answer, the stage reacts to the offer, and the item still goes back to the bar.
    void refuseDrop(int itemNo, MovieClip& target, std::function<bool()> when,
                    std::function<void()> answer = {});
    /// A tap target was tapped while the stage took no taps; `tap` counts the targets from 1 in the order of
    /// `onTap`. The stage may show that the thing is not ready yet; the tap itself is forgotten.
    virtual void tappedTooSoon(int /*tap*/) {}
    /// An item was let go in the idle step where no target takes or refuses it; it goes back to the bar.
    virtual void missed(const ItemMC& /*item*/) {}
    /// In a retry, marks the intro as done and says so; the stage then puts its clips where the intro ends.
    bool skipsIntro();

    // Acting. Each takes any number of clips, and reaches everything in them.

    void playAll(auto&... clips) { (playTree(clips), ...); }
    void stopAll(auto&... clips) { (stopTree(clips), ...); }
    void show(auto&... clips) { ((clips.setVisible(true), playTree(clips)), ...); }
    void hide(auto&... clips) { ((clips.setVisible(false), stopTree(clips)), ...); }
    /// Shown where it stands, and left as it is: playing or still.
    void reveal(auto&... clips) { (clips.setVisible(true), ...); }
    /// Shown and played from frame 1, for a moment that comes round more than once.
    void replay(auto&... clips) { ((clips.gotoAndPlay(1), show(clips)), ...); }
    /// Shown and played from that label.
    void replayFrom(MovieClip& clip, std::string_view label) { clip.gotoAndPlay(label), show(clip); }
    /// The "not yet" clock (the cast's `not-yet`) played afresh at that point, by a thing tapped too soon.
    void notYet(MovieClip& clock, Point where) { clock.setPosition(where), replay(clock); }
    /// Hidden and back on frame 1, so that no step finds it finished again.
    void putAway(auto&... clips) { ((clips.gotoAndStop(1), hide(clips)), ...); }
    /// A character goes on to its next moment.
    void change(MovieClip& from, MovieClip& to);
    /// The same, with the finished moment put away.
    void moveOn(MovieClip& from, MovieClip& to);
    /// The thing leaves the scene, with its hit area, and comes into the bar with its popup.
    void pickUp(int itemNo, auto&... clips) { hide(clips...), getItem(itemNo); }
    void stopSound(std::string_view effect);
    /// Switches to a music track that fades in.
    void fadeInMusic(std::string_view track, int milliseconds = StageDefaults::musicFade);
    /// The music fades out, for a stage whose music stops before its end.
    void fadeOutMusic(int milliseconds = StageDefaults::musicFade);
    /// A white-out begins: the cover plays from its start and shows itself. The scene behind it may change
    /// from its label `kWhiteLabel`, and shows again from `kWhiteEndLabel`.
    void whiteOut(MovieClip& cover) { replay(cover); }
    /// Greys the start button while a press would not be taken (`takesStart`), and brings it back when one
    /// would. A stage that wants the sign calls it on every step.
    void greyStartWhileBusy() { startBtnEnabled(takesStart()); }
    /// In `tileWarpMode`, the view jumps to the next tile on the right, in the next frame in which no button
    /// of the game screen is pressed. Behind a white-out, ask for it as the cover passes `kWhiteLabel`: a
    /// press holds the jump up for a frame at most, well within the white.
    void jumpRight() { moveTileRight(); }
    /// A picture of this rectangle of the stage as it looks now, over white.
    std::shared_ptr<const BitmapData> capture(const Rect& area) const;

    // Watching.

    // A step waits through these, so that a wait that can never end names itself (`hangReport`).

    /// On show and on its last frame.
    bool finished(const MovieClip& clip) {
        return watch(clip, {}, clip.visible() && clip.onLastFrame(), true);
    }
    /// On its last frame, shown or not.
    bool atLastFrame(const MovieClip& clip) { return watch(clip, {}, clip.onLastFrame()); }
    bool passes(const MovieClip& clip, std::string_view label) {
        return watch(clip, label, clip.currentLabel() == label);
    }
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
    int holdOn(const MovieClip& clip) { return atLastFrame(clip) ? ++endCount : 0; }
    /// Ends the play on the step that finds the clip on its last frame for the `sightings`th time, so that
    /// the end picture stays for `sightings - 1` frames; 1 ends at once.
    void endAfterHold(const MovieClip& clip, EndTag tag, int sticker, int sightings = StageDefaults::endHold);
    /// The usual good ending: the fanfare when the clip reaches its last frame, and the end as
    /// `endAfterHold` has it.
    void clearAfter(const MovieClip& clip, int sticker, int sightings = StageDefaults::endHold);
    /// The usual end of a mishap: once `mishap` is on its last frame, the onlooker who watched it gives way
    /// to `dismayed`, and the play ends on the step that finds `dismayed` on its last frame. True on the step
    /// in which the onlooker turns, for whatever else changes with that look.
    bool dismayAfter(const MovieClip& mishap, MovieClip& onlooker, MovieClip& dismayed, EndTag tag,
                     int sticker);

private:
    struct Drop {
        int itemNo;
        MovieClip& target;
        /// Empty for a refusal without an answer.
        std::function<void()> reaction;
        std::function<bool()> allowed;
        bool takesItem;
    };
    /// Something that the current step has waited for: a clip to pass a label, or (with no label) to be on
    /// its last frame.
    struct Watch {
        const MovieClip* clip;
        std::string label;
        /// Whether the clip must also be on show.
        bool onShow = false;
        /// Steps in which the wait was over; and in which it was over with the clip at rest.
        int over = 0;
        int overAtRest = 0;
    };

    bool watch(const MovieClip& clip, std::string_view label, bool over, bool onShow = false);
    /// Why the wait can never be over, or nothing.
    static std::string whyNever(const Watch& watch);
    /// Runs a reaction to the player, and notes whether it began a sequence.
    void react(const std::function<void()>& reaction);

    static void playTree(MovieClip& clip);
    static void stopTree(MovieClip& clip);
    void playSound(std::string_view name);

    std::span<const Cue> cues_;
    /// The tap code in `buttonFlg` is a place in this list, counted from 1.
    std::vector<std::function<void()>> tapReactions_;
    std::vector<Drop> drops_;
    std::int64_t steppedInFrame_ = 0;
    /// The last frame in which a tap or a drop moved the stage to another step.
    std::int64_t sequenceBegunIn_ = -1;
    int endCount = 0;
    std::vector<Watch> watches_;
    int watchedStep_ = STEP_TAIKI;
};

}  // namespace pellimo

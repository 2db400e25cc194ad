#pragma once

#include <optional>
#include <string_view>

#include "platform/display/Container.h"

namespace pellimo {

class Library;
struct ChildDefinition;
struct ClipDefinition;
struct FrameCommand;

/// A container with a timeline; docs/art.md has the rules. Frames count from 1, and a new clip plays.
///
/// The children that the art places live as long as the clip, even when taken out of it, so a class
/// may keep plain references to them:
///
///     class Door : public MovieClip {
///         explicit Door(Library& library) : MovieClip(library, "Door") {}
///         MovieClip& knob_ = clip("_knob");
///     };
///
/// Children without a name are the clip's *decor*. Code cannot reach them, so the clip looks after
/// them: they start afresh when they appear, play when the clip is played and follow its go-tos.
class MovieClip : public Container {
public:
    /// An empty clip of one frame.
    MovieClip();
    /// An instance of a library symbol; throws when there is none of that name.
    MovieClip(Library& library, std::string_view symbol);
    MovieClip(Library& library, std::shared_ptr<const ClipDefinition> definition);

    MovieClip* asClip() override { return this; }
    const ClipDefinition& definition() const { return *definition_; }
    /// The library name; empty for a clip that is written inside another.
    const std::string& symbol() const;

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool onLastFrame() const { return frame_ == totalFrames(); }
    /// The label of exactly the current frame; empty elsewhere.
    std::string_view currentLabel() const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop() { playing_ = false; }
    /// A frame outside the timeline means the nearest end; a label that the clip lacks throws.
    void gotoAndPlay(int frame) { go({frame, true}); }
    void gotoAndStop(int frame) { go({frame, false}); }
    void gotoAndPlay(std::string_view label) { go({frameOf(label), true}); }
    void gotoAndStop(std::string_view label) { go({frameOf(label), false}); }

    /// Lets one frame pass for `object` and every playing clip in it.
    static void advanceTree(DisplayObject& object);
    /// Puts the clip and everything in it where playing from the start to `frame` would leave them.
    void seek(int frame);

protected:
    /// Runs `script` after the art's own whenever the frame is entered, and now if it is the current one.
    void addFrameScript(int frame, std::function<void()> script);

    /// One frame passes for this clip alone. A clip that keeps time in its own way overrides these two.
    virtual void advance();
    /// Back to the state of a new clip.
    virtual void restart();

    bool canBeTarget() const override { return !decor_; }

private:
    struct Jump {
        int frame;
        bool play;
    };
    /// How a frame is reached: as the timeline runs, by a go-to, or as the first of a new run.
    enum class Arrival { Played, Sent, Started };
    struct Placed {
        const ChildDefinition* definition;
        std::shared_ptr<DisplayObject> object;
        /// The object itself, or the leaf inside the clip that carries its name.
        DisplayObject* content;
    };

    static void collectPlaying(DisplayObject& object, std::vector<MovieClip*>& clips);
    void place(Library& library, const ChildDefinition& child);
    int frameOf(std::string_view label) const;
    void go(Jump jump);
    void takeJump(Arrival arrival);
    void freezeAt(int frame);
    void enter(int frame, Arrival arrival);
    void arrange(const Placed& placed, Arrival arrival);
    void runScripts();
    void run(const FrameCommand& command);
    void followJumps();

    std::shared_ptr<const ClipDefinition> definition_;
    std::vector<Placed> placed_;
    std::vector<std::pair<int, std::function<void()>>> frameScripts_;
    int frame_ = 1;
    bool playing_ = true;
    bool decor_ = false;
    /// A group: it shows its parent's frame, and has been on show since `followingSince_`.
    bool follower_ = false;
    int followingSince_ = 1;
    /// A still of one frame: no time passes in it.
    bool frozen_ = false;
    /// The current frame's script asked to stay here, whoever plays the clip.
    bool holding_ = false;
    bool stoppedItself_ = false;
    /// The current frame's script asked for this in place of the next advance.
    std::optional<Jump> pendingJump_;
};

}  // namespace pellimo

/*
 * Builds a clip's children from its definition and runs its timeline. A frame is reached through
 * enter(), which sets the number, arranges the placed children and then runs the frame's scripts.
 * advance() calls it as time passes, go() for go-tos, and the constructor and restart() for frame
 * 1. When a frame command sends its own clip elsewhere, the jump waits in pendingJump_:
 * followJumps() takes it at once after a go-to or a start, advance() one frame later in normal
 * play.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/TextField.h"
#include "platform/timeline/ClipDefinition.h"
#include "platform/timeline/Library.h"
#include "platform/timeline/Swayer.h"

namespace pellimo {
namespace {

/// Scripts that send each other round in a circle are cut off after this many jumps.
constexpr int kMostJumpsAtOnce = 16;

const ClipDefinitionPtr& emptyDefinition() {
    static const ClipDefinitionPtr empty = std::make_shared<ClipDefinition>();
    return empty;
}

ClipDefinitionPtr require(Library& library, std::string_view symbol) {
    auto definition = library.find(symbol);
    if (!definition) throw std::runtime_error("the art has no symbol \"" + std::string(symbol) + '"');
    return definition;
}

}  // namespace

MovieClip::MovieClip() : definition_(emptyDefinition()) {}

MovieClip::MovieClip(Library& library, std::string_view symbol)
    : MovieClip(library, require(library, symbol)) {}

MovieClip::MovieClip(Library& library, std::shared_ptr<const ClipDefinition> definition)
    : definition_(std::move(definition)) {
    setEffects(definition_->effects);
    placed_.reserve(definition_->children.size());
    for (const ChildDefinition& child : definition_->children) place(library, child);
    enter(1, Arrival::Started);
    followJumps();
}

void MovieClip::place(Library& library, const ChildDefinition& child) {
    // `content` goes on naming the created object after `object` is replaced by a wrapper below,
    // which then owns it.
    std::shared_ptr<DisplayObject> object = child.content->create(library);
    DisplayObject& content = *object;
    content.pivot_ = child.pivot;
    if (child.effects != Effects{}) content.setEffects(child.effects);
    if (MovieClip* clip = content.asClip()) {
        clip->decor_ = child.name.empty();
        clip->follower_ = child.followsParent;
        if (child.still) clip->freezeAt(*child.still);
    }

    if (child.sway) {
        auto swayer = std::make_shared<Swayer>(*child.sway, std::move(object));
        // As decor, the swayer is reached by play() and started afresh by arrange(), even when
        // what it holds has a name.
        swayer->decor_ = true;
        object = std::move(swayer);
    } else if (!child.name.empty() && !content.asClip() && !dynamic_cast<TextField*>(&content)) {
        // A named leaf gets a clip around it, so code can use it as one. The pivot moves to the
        // holder, since that is what the tracks animate.
        auto holder = std::make_shared<MovieClip>();
        holder->addChild(std::move(object));
        holder->pivot_ = std::exchange(content.pivot_, {});
        object = std::move(holder);
    }

    object->setName(child.name);
    // Comes after freezeAt, which makes its clip visible; the other way round a hidden still would
    // show.
    if (child.hidden) object->setVisible(false);
    if (!child.takesPointer) {
        object->setPointerEnabled(false);
        if (Container* container = object->asContainer()) container->setPointerChildren(false);
    }
    // `&child` stays valid because definition_ keeps the list alive. The object is copied before
    // addChild takes it, so it outlives its removal from the clip.
    placed_.push_back({&child, object, &content});
    addChild(std::move(object));
}

const std::string& MovieClip::symbol() const {
    return definition_->name;
}

int MovieClip::totalFrames() const {
    return definition_->frames;
}

std::string_view MovieClip::currentLabel() const {
    const auto label = definition_->labels.find(frame_);
    return label == definition_->labels.end() ? std::string_view() : label->second;
}

int MovieClip::frameOf(std::string_view label) const {
    if (const auto frame = definition_->frameOf(label)) return *frame;
    throw std::runtime_error("the clip \"" + (name().empty() ? symbol() : name()) + "\" has no label \"" +
                             std::string(label) + '"');
}

void MovieClip::play() {
    // An effect that has run its course is not set off again by playing the clip round it.
    if (!decor_ || !stoppedItself_) playing_ = true;
    for (const auto& child : children()) {
        if (MovieClip* clip = child->asClip(); clip && clip->decor_) clip->play();
    }
}

void MovieClip::go(Jump jump) {
    // Set before the frame is entered, so that a stop or play in that frame's own script has the
    // last word.
    jump.play ? play() : stop();
    const int frame = std::clamp(jump.frame, 1, totalFrames());
    // A go-to to the current frame changes only whether the clip plays; its scripts do not run
    // again.
    if (frame == frame_) return;
    enter(frame, Arrival::Sent);
    followJumps();
}

void MovieClip::followJumps() {
    // Each frame entered may ask for another jump. At the limit the last request stays pending,
    // and advance() takes it if the clip still plays.
    for (int count = 0; pendingJump_ && count < kMostJumpsAtOnce; ++count) takeJump(Arrival::Sent);
}

void MovieClip::takeJump(Arrival arrival) {
    // Emptied before enter(), whose scripts may leave a new jump here.
    const Jump jump = *std::exchange(pendingJump_, std::nullopt);
    playing_ = jump.play;
    if (jump.frame != frame_) enter(jump.frame, arrival);
}

void MovieClip::advanceTree(DisplayObject& object) {
    std::vector<MovieClip*> clips;
    collectPlaying(object, clips);
    for (MovieClip* clip : clips) clip->advance();
}

/// Children come before their parent, so that what a parent's script or timeline starts stands on its
/// first frame for one whole frame.
void MovieClip::collectPlaying(DisplayObject& object, std::vector<MovieClip*>& clips) {
    const Container* container = object.asContainer();
    MovieClip* clip = object.asClip();
    // A frozen clip, or decor that is not on show, stops time for its whole subtree. Named clips
    // run on while absent.
    if (!container || (clip && (clip->frozen_ || (clip->decor_ && !clip->present_)))) return;
    for (const auto& child : container->children()) collectPlaying(*child, clips);
    // Stopped clips and followers are left out, but their children were still visited above. A
    // follower moves when its parent arranges it.
    if (clip && clip->playing_ && !clip->follower_) clips.push_back(clip);
}

void MovieClip::advance() {
    if (pendingJump_) {
        takeJump(Arrival::Played);
    } else if (!holding_ && totalFrames() > 1) {
        // The last frame wraps round: of 3 frames, 3 leads to 1. A clip of one frame never enters
        // it again, so its script is not repeated.
        enter(onLastFrame() ? 1 : frame_ + 1, Arrival::Played);
    }
}

void MovieClip::restart() {
    // Children go first, so that what frame 1's scripts tell them is not undone by their own
    // restart.
    for (const auto& child : children()) {
        if (MovieClip* clip = child->asClip(); clip && !clip->frozen_) clip->restart();
    }
    playing_ = true;
    enter(1, Arrival::Started);
    followJumps();
}

void MovieClip::seek(int frame) {
    restart();
    for (int passed = 1; passed < frame; ++passed) {
        // A stop on the way does not end the run, but one on the last frame does. Thus seek(4)
        // makes three passes and gets beyond a stop on frame 2.
        if (!onLastFrame()) playing_ = true;
        advanceTree(*this);
    }
}

void MovieClip::freezeAt(int frame) {
    seek(frame);
    // The clip's own scripts may have hidden it during the seek.
    setVisible(true);
    // Set last, because collectPlaying passes over frozen clips and the seek would not move.
    frozen_ = true;
}

void MovieClip::enter(int frame, Arrival arrival) {
    frame_ = frame;
    // Cleared before the scripts run, since they set these anew for this frame.
    holding_ = stoppedItself_ = false;
    pendingJump_.reset();
    for (const Placed& placed : placed_) arrange(placed, arrival);
    runScripts();
}

void MovieClip::arrange(const Placed& placed, Arrival arrival) {
    const ChildDefinition& child = *placed.definition;
    DisplayObject& object = *placed.object;
    const bool started = arrival == Arrival::Started;
    for (const auto& [property, track] : child.tracks) {
        // A track that does not move is applied only at a start, so later frames leave the
        // property alone.
        if (started || track.moves()) object.animate(property, track.at(frame_));
    }
    if (child.tint && (started || child.tint->amount.moves()) && !object.colorSetByCode_) {
        object.animateColor(ColorTransform::tint(child.tint->color, child.tint->amount.at(frame_)));
    }

    const std::optional<int> since = child.presentSince(frame_);
    // Updated before the advanceTree call below, which would skip decor that is not present.
    const bool wasPresent = std::exchange(object.present_, since.has_value());
    if (!since) return;
    // Inside a group that appeared on frame 10, a child present since frame 4 has been seen only
    // since 10.
    const int firstSeen = std::max(*since, followingSince_);
    const bool sent = arrival == Arrival::Sent || (!started && !wasPresent);

    if (MovieClip* clip = object.asClip(); sent && clip && clip->decor_ && !clip->frozen_) {
        clip->restart();
        // Makes up for the time jumped over: decor present since frame 5 gets four passes when its
        // parent is sent to 9. If it appears on this very frame, it gets none.
        for (int frame = firstSeen; frame < frame_; ++frame) advanceTree(*clip);
    }
    if (child.followsParent) {
        MovieClip& follower = *placed.content->asClip();
        // Must be set before enter(), as the follower's own arrange() reads it.
        follower.followingSince_ = firstSeen;
        follower.enter(frame_, sent ? Arrival::Sent : arrival);
    }
    child.content->showFrame(*placed.content, frame_, sent || started);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    // The constructor has already entered a frame before a subclass can add scripts, so one for
    // the current frame would otherwise miss it.
    if (frame == frame_) script();
    frameScripts_.emplace_back(frame, std::move(script));
}

void MovieClip::runScripts() {
    // A script may send the clip elsewhere, which runs the new frame's scripts inside this call.
    // The copy keeps the loop on the old frame instead of running those twice.
    const int frame = frame_;
    if (const auto script = definition_->scripts.find(frame); script != definition_->scripts.end()) {
        for (const FrameCommand& command : script->second) run(command);
    }
    for (const auto& [scriptFrame, script] : frameScripts_) {
        if (scriptFrame == frame) script();
    }
}

void MovieClip::run(const FrameCommand& command) {
    using Verb = FrameCommand::Verb;
    // Code may have taken the child out.
    DisplayObject* object = command.child.empty() ? this : find(command.child);
    if (!object) return;
    if (command.verb == Verb::Hide || command.verb == Verb::Show)
        return object->setVisible(command.verb == Verb::Show);

    MovieClip* clip = object->asClip();
    if (!clip) return;
    const bool plays = command.verb == Verb::Play;
    if (command.verb == Verb::Hold) {
        clip->holding_ = true;
    } else if (!command.frame) {
        // Set before play(), which refuses to start decor that is marked as having stopped itself.
        if (clip == this) stoppedItself_ = !plays;
        plays ? clip->play() : clip->stop();
    } else if (clip == this) {
        // Put off until the frame's other commands and scripts have run; a later jump in the same
        // frame replaces this one.
        pendingJump_ = {*command.frame, plays};
    } else {
        clip->go({*command.frame, plays});
    }
}

}  // namespace pellimo

/*
 * Plays acts, props and a face on a jointed figure, looked up by the parent's frame but aged on
 * the puppet's own clock. A tick in advance() only moves counters; follow() then takes the
 * parent's new frame and corrects the gait or starts another act. Drawing, measuring and hit
 * testing share pieces(), which builds the figure on demand and keeps it, so whatever changes the
 * frame, the clock or a playback has to clear pieces_.
 */
#include "platform/puppet/Puppet.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/timeline/Library.h"

namespace pellimo {
namespace {

constexpr int kBlinkPeriod = 86;
constexpr int kBlinkFrames = 3;
/// Nobody blinks at the very start, where most stills are taken.
constexpr int kFirstBlink = 44;
/// A gait follows the puppet's movement only so far; beyond that, sliding looks better than a blur.
constexpr double kSlowestGait = 0.45;
constexpr double kFastestGait = 1.7;
/// A prop that was not looked at for longer than this does not catch up on all that it missed.
constexpr int kLongestCatchUp = 120;

}  // namespace

// Works out the state as if the act had run since its key: at frame 30, with the key at 10 and
// speed 1.5, sinceChange is 20 and age 30. The clamp is for frames before the first key, which
// already holds there.
void Puppet::Playback::jump(const Steps<ActPtr>& acts, int frame, double speed) {
    key = &acts.keyAt(frame);
    sinceChange = std::max(0, frame - key->frame);
    age = sinceChange * speed;
    former = key == acts.keys().data() ? nullptr : key - 1;
    formerAge = former ? (frame - former->frame) * speed : 0;
}

void Puppet::Playback::pass(double speed) {
    age += speed;
    formerAge += speed;
    ++sinceChange;
}

void Puppet::Playback::follow(const Steps<ActPtr>& acts, int frame) {
    const auto* next = &acts.keyAt(frame);
    // Keys are compared by address, so an act runs on while the parent stays within one key, and
    // starts again at the next key even if that names the same act.
    if (next == key) return;
    former = std::exchange(key, next);
    formerAge = std::exchange(age, 0);
    sinceChange = 0;
}

Puppet::Puppet(Library& library, std::shared_ptr<const Role> role)
    : library_(library), role_(std::move(role)) {
    jumpTo(1);
}

void Puppet::follow(int frame, bool jumped) {
    if (jumped) {
        jumpTo(frame);
    } else {
        // The puppet has advanced before its parent, which only now has moved it.
        parentFrame_ = frame;
        // advance() has already added speed(); this swaps it for the speed that fits the distance
        // covered: 6 units moved at a pace of 4 give 1.5, so age gains another 0.5. It comes
        // before act_.follow() so that a new act starts at exactly 0.
        act_.age = std::max(0.0, act_.age + speedToKeepStep() - speed());
        act_.follow(role_->act, frame);
        upper_.follow(role_->upper, frame);
        pieces_.clear();
    }
    // Taken after a jump too, so that the leap is not counted as a step on the next frame.
    lastPosition_ = position();
}

void Puppet::advance() {
    ++clock_;
    act_.pass(speed());
    upper_.pass(speed());
    pieces_.clear();
}

void Puppet::jumpTo(int frame) {
    // The frame has to be set before speed() reads it. Setting the clock as well gives blinks and
    // breath the same state whenever a jump lands on this frame.
    parentFrame_ = clock_ = frame;
    act_.jump(role_->act, frame, speed());
    upper_.jump(role_->upper, frame, speed());
    propClips_.clear();
    pieces_.clear();
}

double Puppet::speed() const {
    return role_->speed ? role_->speed->at(parentFrame_) : 1;
}

double Puppet::speedToKeepStep() const {
    const double pace = act_.key->value->pace * role_->skin.at(parentFrame_)->build.leg * std::abs(scaleX());
    const double moved = distance(position(), lastPosition_);
    if (role_->speed || pace == 0 || moved == 0 || role_->view.at(parentFrame_) != View::Side) return speed();
    return std::clamp(moved / pace, kSlowestGait, kFastestGait);
}

Pose Puppet::layOver(const Pose& base, const Playback& playback) const {
    const auto posed = [&](const ActPtr& act, double age) {
        Pose pose = base;
        if (act) {
            const Gesture& gesture = act->views[std::size_t(role_->view.at(parentFrame_))];
            gesture.layOver(pose, act->frameAt(age + role_->phase));
        }
        return pose;
    };
    const Pose now = posed(playback.key->value, playback.age);
    if (!playback.former) return now;
    // An empty new act leaves the blend length to the old one, so an upper act can fade out into
    // the pose beneath.
    const ActPtr& paceSetter = playback.key->value ? playback.key->value : playback.former->value;
    if (!paceSetter || playback.sinceChange >= paceSetter->blend) return now;
    // With a blend of 4 the new act's share before easing goes 0.2, 0.4, 0.6, 0.8, and after that
    // it stands alone.
    const double time = (playback.sinceChange + 1.0) / (paceSetter->blend + 1);
    return posed(playback.former->value, playback.formerAge).towards(now, ease(Easing::InOut, time));
}

Pose Puppet::pose() const {
    const Rig& rig = *role_->skin.at(parentFrame_)->rig;
    Pose pose = layOver(layOver(rig.rest[std::size_t(role_->view.at(parentFrame_))], act_), upper_);
    role_->pose.layOver(pose, parentFrame_);
    const double breaths = (clock_ - 1 + role_->phase) / rig.breathFrames;
    if (speed() != 0) pose.bend(Joint::Stoop, rig.breathDepth * std::sin(2 * std::numbers::pi * breaths));
    return pose;
}

const Face* Puppet::face() const {
    if (const FacePtr& given = role_->face.at(parentFrame_)) return given.get();
    const ActPtr& upper = upper_.key->value;
    return (upper ? upper : act_.key->value)->face.get();
}

void Puppet::putOnFace(Figure& figure) const {
    const Face* shown = face();
    figure.flush = role_->flush.at(parentFrame_);
    if (!shown) return;
    if (!figure.flush) figure.flush = shown->flush;
    if (shown->eyes) {
        // Without an offset the eyes are shut on clocks 44 to 46 and 130 to 132. The test for 0 is
        // needed because % keeps the sign of a negative number, which would pass as below
        // kBlinkFrames.
        const int sinceFirst = clock_ - kFirstBlink - figure.skin->blinkOffset;
        const bool shut = sinceFirst >= 0 && sinceFirst % kBlinkPeriod < kBlinkFrames;
        figure.features.push_back(shut ? figure.skin->rig->blink : shown->eyes);
    }
    const int frame = (clock_ - 1) % shown->frames + 1;
    for (const auto& feature : shown->features) figure.features.push_back(feature.at(frame));
    for (const auto& mark : shown->marks) figure.marks.push_back(mark.at(frame));
}

std::vector<Piece> Puppet::piecesOf(const Prop& prop, int keyFrame) const {
    if (!prop.clip) return {{prop.graphic, {}}};
    PropClip& running = propClips_[&prop];
    // A new clip starts at the clock time at which its key began: at clock 50, parent frame 30 and
    // key 20 that is 40, so ten steps are played below.
    if (!running.clip) running = {library_.create(prop.clip), clock_ - (parentFrame_ - keyFrame)};
    running.clock = std::max(running.clock, clock_ - kLongestCatchUp);
    for (; running.clock < clock_; ++running.clock) advanceTree(*running.clip);

    DrawList list;
    running.clip->drawContents(list, {});
    std::vector<Piece> pieces;
    for (const DrawList::Item& item : list.items()) {
        if (item.graphic) pieces.push_back({item.graphic, item.matrix});
    }
    return pieces;
}

const std::vector<Piece>& Puppet::pieces() const {
    if (!pieces_.empty()) return pieces_;
    Figure figure{role_->skin.at(parentFrame_).get(), role_->view.at(parentFrame_), pose(),
                  role_->portion.at(parentFrame_), role_->shadow.at(parentFrame_)};
    putOnFace(figure);
    for (const auto& list : role_->props) {
        const auto& [keyFrame, props] = list.keyAt(parentFrame_);
        for (const Prop& prop : props) figure.carried.push_back({&prop, piecesOf(prop, keyFrame)});
    }
    return pieces_ = figure.assemble();
}

Rect Puppet::boundsUnder(const Matrix& matrix) const {
    Rect bounds;
    for (const Piece& piece : pieces())
        bounds = bounds.united((matrix * piece.matrix).apply(piece.graphic->bounds()));
    return bounds;
}

void Puppet::drawContents(DrawList& list, const Matrix& matrix) const {
    for (const Piece& piece : pieces()) list.add(piece.graphic, matrix * piece.matrix);
}

bool Puppet::covers(Point local) const {
    return std::ranges::any_of(pieces(), [&](const Piece& piece) {
        // A piece scaled flat has no inverse and cannot be hit.
        return piece.matrix.invertible() && piece.graphic->covers(piece.matrix.inverted().apply(local));
    });
}

std::shared_ptr<DisplayObject> PuppetContent::create(Library& library) const {
    return std::make_shared<Puppet>(library, role_);
}

void PuppetContent::showFrame(DisplayObject& object, int frame, bool jumped) const {
    static_cast<Puppet&>(object).follow(frame, jumped);
}

}  // namespace pellimo

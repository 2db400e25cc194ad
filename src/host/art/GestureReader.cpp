/*
 * Turns maps of joints into the curves of a gesture. `readKeys` makes keys of a joint's value, and
 * `curveOf` splits them into two tracks for one channel: a weight that says where the gesture
 * takes hold, and the value it sets there. Trunk and head joints become curves at once, while limb
 * joints are collected first, because moving an arm also has to release the points that its hand
 * is drawn to.
 */
#include "host/art/GestureReader.h"

#include <algorithm>

namespace pellimo {
namespace {

constexpr std::pair<std::string_view, Joint> kJoints[] = {
    {"shift", Joint::Shift},   {"drop", Joint::Drop}, {"sink", Joint::Sink},   {"lift", Joint::Lift},
    {"roll", Joint::Roll},     {"lean", Joint::Lean}, {"stoop", Joint::Stoop}, {"head", Joint::Head},
    {"squash", Joint::Squash}, {"turn", Joint::Turn}, {"nod", Joint::Nod},     {"knees", Joint::Knees},
    {"shadow", Joint::Shadow}, {"lap", Joint::Lap},
};
constexpr std::pair<std::string_view, LimbJoint> kLimbJoints[] = {
    {"arm", LimbJoint::Arm},   {"elbow", LimbJoint::Elbow}, {"stretch", LimbJoint::Stretch},
    {"hand", LimbJoint::Hand}, {"touch", LimbJoint::Touch}, {"grip", LimbJoint::Grip},
    {"step", LimbJoint::Step}, {"raise", LimbJoint::Raise}, {"toe", LimbJoint::Toe},
};
/// The value that leaves a joint to whatever lies underneath.
constexpr std::string_view kLeftToAct = "act";

/// One key of a joint. Its value is null where the joint is left to the act.
struct Key {
    int frame;
    std::optional<ArtNode> value;
    Easing easing;
};

/// Bodies speed up and slow down, so keys are eased unless they say otherwise.
Key readKey(int frame, const ArtNode& node) {
    // The whole list is kept as the value, and its length is checked here, so `addPull` can take
    // items 0 and 1 without a check.
    if (node.isList()) {
        const auto& parts = node.list();
        if (parts.size() != 2 && parts.size() != 3) node.fail("a point belongs here, as [x, y]");
        return {frame, node, parts.size() == 3 ? parts[2].easing() : Easing::InOut};
    }
    const std::size_t space = node.text().find(' ');
    const Easing easing =
        space == std::string::npos ? Easing::InOut : node.withText(node.text().substr(space + 1)).easing();
    const std::string word = node.text().substr(0, space);
    // In "90 back" the word is "90" and the rest names the easing. Without a space, `substr` up to
    // `npos` takes the whole text. "act" may carry an easing too, but leaves the value null.
    return {frame, word == kLeftToAct ? std::nullopt : std::optional(node.withText(word)), easing};
}

std::vector<Key> readKeys(const ArtNode& node, int frames) {
    if (!node.isMap()) return {readKey(1, node)};
    std::vector<Key> keys;
    for (const auto& [frame, value] : node.byFrame(frames)) keys.push_back(readKey(frame, *value));
    return keys;
}

template <typename Read>
Gesture::Curve curveOf(std::size_t channel, const std::vector<Key>& keys, Read read) {
    // Both tracks get the same frames and easings. {1: 0, 9: 90 back, 20: act} gives the weights
    // 1, 1, 0 and the values 0, 90, 0; `read` is not called for a null value, and the 0 in its
    // place has no weight.
    std::vector<Track::Key> weights;
    std::vector<Track::Key> values;
    for (const Key& key : keys) {
        weights.push_back({key.frame, key.value ? 1.0 : 0.0, key.easing});
        values.push_back({key.frame, key.value ? double(read(*key.value)) : 0.0, key.easing});
    }
    return {channel, Track(std::move(weights)), Track(std::move(values))};
}

/// Whoever moves an arm wants it free of the points that the act draws its hand to.
void release(Gesture& gesture, const std::vector<Key>& keys, Side side, LimbJoint first, LimbJoint last) {
    // Walks the joints by number, both ends included, so it depends on the order of `LimbJoint`.
    // Each curve has value 0 at full weight where the keys hold a value, and no weight where they
    // say "act".
    for (int joint = int(first); joint <= int(last); ++joint) {
        gesture.curves.push_back(
            curveOf(Pose::channel(LimbJoint(joint), side), keys, [](auto&) { return 0; }));
    }
}

void addPull(Gesture& gesture, const std::vector<Key>& keys, LimbJoint pull, Side side, double mirror) {
    // A pull takes three joints in a row: its strength, then x, then y. A shared `touch: [40,
    // -10]` gives 1, 40, -10 on the right and 1, -40, -10 on the left, as `mirror` turns only x.
    const auto channel = [&](int offset) { return Pose::channel(LimbJoint(int(pull) + offset), side); };
    gesture.curves.push_back(curveOf(channel(0), keys, [](auto&) { return 1; }));
    gesture.curves.push_back(
        curveOf(channel(1), keys, [&](auto& at) { return at.list()[0].number() * mirror; }));
    gesture.curves.push_back(curveOf(channel(2), keys, [](auto& at) { return at.list()[1].number(); }));
}

struct LimbTrack {
    LimbJoint joint;
    Side side;
    /// Written once for both sides.
    bool shared;
    std::vector<Key> keys;
};

void addLimbTrack(Gesture& gesture, LimbTrack track, const ArtNode& hands) {
    const std::size_t channel = Pose::channel(track.joint, track.side);
    if (track.joint == LimbJoint::Touch || track.joint == LimbJoint::Grip) {
        addPull(gesture, track.keys, track.joint, track.side,
                track.shared && track.side == Side::Left ? -1 : 1);
    } else if (track.joint == LimbJoint::Hand) {
        // Hand shapes are numbers by their place in the rig's map, and a value between two of them
        // would name no shape, so any easing written in the art is replaced by a step.
        for (Key& key : track.keys) key.easing = Easing::Step;
        gesture.curves.push_back(
            curveOf(channel, track.keys, [&](auto& name) { return numberAmong(hands, name, "hand"); }));
    } else {
        gesture.curves.push_back(curveOf(channel, track.keys, std::mem_fn(&ArtNode::number)));
    }
}

std::vector<LimbTrack> readLimbTracks(const ArtNode::Entry& entry, int frames) {
    const std::string& name = entry.key.text();
    for (const auto& [stem, joint] : kLimbJoints) {
        if (!name.starts_with(stem)) continue;
        const std::string suffix = name.substr(stem.size());
        const auto track = [&](Side side) {
            return LimbTrack{joint, side, suffix.empty(), readKeys(entry.value, frames)};
        };
        // A bare name such as `arm` moves both sides, right first. A suffix other than R or L
        // matches nothing and ends in the error below.
        if (suffix.empty()) return {track(Side::Right), track(Side::Left)};
        if (suffix == "R" || suffix == "L") return {track(suffix == "R" ? Side::Right : Side::Left)};
    }
    entry.key.fail("unknown joint \"" + name + '"');
}

}  // namespace

void readGesture(Gesture& gesture, const ArtNode& joints, int frames, const ArtNode& hands) {
    std::vector<LimbTrack> limbs;
    for (const ArtNode::Entry& entry : joints.entries()) {
        const auto joint =
            std::ranges::find(kJoints, entry.key.text(), &std::pair<std::string_view, Joint>::first);
        if (joint == std::end(kJoints)) {
            std::ranges::move(readLimbTracks(entry, frames), std::back_inserter(limbs));
        } else {
            gesture.curves.push_back(curveOf(Pose::channel(joint->second), readKeys(entry.value, frames),
                                             std::mem_fn(&ArtNode::number)));
        }
    }
    // All releases are added before any limb's own curves, whatever order the map has, so an arm's
    // release of the grip precedes a `grip` written beside it. They use the moving joint's keys
    // and so let go only where that joint is not left to the act.
    for (const LimbTrack& track : limbs) {
        if (track.joint == LimbJoint::Touch)
            release(gesture, track.keys, track.side, LimbJoint::Grip, LimbJoint::GripY);
        if (track.joint == LimbJoint::Arm)
            release(gesture, track.keys, track.side, LimbJoint::Touch, LimbJoint::GripY);
    }
    for (LimbTrack& track : limbs) addLimbTrack(gesture, std::move(track), hands);
}

void readGestures(std::array<Gesture, kViewCount>& views, const ArtNode& declaration, int frames,
                  const ArtNode& hands) {
    const auto read = [&](std::string_view key, std::initializer_list<View> targets) {
        const ArtNode* joints = declaration.find(key);
        if (!joints) return;
        for (const View view : targets) readGesture(views[std::size_t(view)], *joints, frames, hands);
    };
    // The calls go from general to particular and only append. The back view gets the curves of
    // `pose`, then `front`, then `back`.
    read("pose", {View::Front, View::Side, View::Back});
    read("front", {View::Front, View::Back});
    read("side", {View::Side});
    read("back", {View::Back});
}

std::size_t numberAmong(const ArtNode& map, const ArtNode& name, const std::string& what) {
    const auto& entries = map.entries();
    const auto found = std::ranges::find(entries, name.text(), [](auto& entry) { return entry.key.text(); });
    if (found == entries.end()) name.fail("unknown " + what + " \"" + name.text() + '"');
    // Counts from 0, so in {open: ..., fist: ...} `fist` is 1, and reordering the map renumbers
    // its entries.
    return std::size_t(found - entries.begin());
}

bool isAboveTheWaist(std::size_t channel) {
    // Both ranges include their ends and rest on how `Pose::channel` numbers the joints; a joint
    // numbered between the ends counts as above the waist.
    return (channel >= Pose::channel(Joint::Lean) && channel <= Pose::channel(Joint::Nod)) ||
           (channel >= Pose::channel(LimbJoint::Arm, Side::Right) &&
            channel <= Pose::channel(LimbJoint::GripY, Side::Left));
}

}  // namespace pellimo

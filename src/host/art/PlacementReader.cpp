/*
 * Reads where, when and how a child is shown out of an art node and fills a ChildDefinition with
 * it. readPlacement takes the pivot first, since the position tracks start from it, and then
 * builds the tracks in layers: `at`, the single keys, hops and shakes, and last the flip. A layer
 * replaces or reworks what the earlier ones left in the shared map, so their order decides the
 * result. Swaying and spinning stay outside the tracks, in a Sway of their own.
 */
#include "host/art/PlacementReader.h"

namespace pellimo {
namespace {

using Tracks = std::map<Property, Track>;

/// In this order, so that `scaleX` overrides `scale`.
constexpr auto kTrackKeys = std::to_array<std::pair<std::string_view, Property>>({
    {"x", Property::X},
    {"y", Property::Y},
    {"scale", Property::ScaleX},
    {"scale", Property::ScaleY},
    {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY},
    {"rotation", Property::Rotation},
    {"alpha", Property::Alpha},
});
constexpr auto kSwayKeys =
    std::to_array<std::string_view>({"period", "phase", "x", "y", "rotation", "scale", "alpha"});

/// `[a, b]` alone, or each of `[[a, b], [c, d]]`.
std::span<const ArtNode> eachList(const ArtNode& node) {
    // The first item alone decides which form this is. An empty list goes on as a single item, so
    // that readRange refuses it by its length.
    return !node.list().empty() && node.list().front().isList() ? std::span(node.list())
                                                                : std::span(&node, 1);
}

FrameRange readRange(const ArtNode& node, int frames, std::size_t length, const char* form) {
    if (node.list().size() != length) node.fail(std::string(form) + " belongs here");
    const FrameRange range{node.list()[0].frame(frames), node.list()[1].frame(frames)};
    // Equal ends pass: `[8, 8]` is a stretch of one frame.
    if (range.first > range.last) node.fail("this stretch ends before it begins");
    return range;
}

void readPath(const ArtNode& at, int frames, Tracks& tracks) {
    std::vector<Track::Key> xs;
    std::vector<Track::Key> ys;
    // An `at` that is no map acts as a single key on frame 1.
    for (const auto& [frame, key] : at.isMap() ? at.byFrame(frames) : std::vector{std::pair(1, &at)}) {
        const auto& parts = key->list();
        if (parts.size() != 2 && parts.size() != 3) key->fail("[x, y] or [x, y, easing] belongs here");
        // One easing serves both coordinates of a key.
        const Easing easing = parts.size() == 3 ? parts[2].easing() : Easing::Linear;
        xs.push_back({frame, parts[0].number(), easing});
        ys.push_back({frame, parts[1].number(), easing});
    }
    tracks[Property::X] = Track(std::move(xs));
    tracks[Property::Y] = Track(std::move(ys));
}

/// Replaces a track by one with a key on every frame, made by `change(frame, value)`.
template <typename Change>
void rework(Track& track, int frames, Change change) {
    // The new keys are gathered apart, because the old track is still read while they are made.
    // With `frames` at 1 the outcome is a single key.
    std::vector<Track::Key> keys;
    for (int frame = 1; frame <= frames; ++frame) keys.push_back({frame, change(frame, track.at(frame))});
    track = Track(std::move(keys));
}

/// Adds `size * shape(frames passed, frames in all)` within each `[first, last, size]`.
void addFlourishes(Track& track, const ArtNode& node, int frames, double (*shape)(int, int)) {
    // Each round works on the result of the one before, so overlapping stretches add up.
    for (const ArtNode& flourish : eachList(node)) {
        const FrameRange range = readRange(flourish, frames, 3, "[first frame, last frame, size]");
        const double size = flourish.list()[2].number();
        rework(track, frames, [&](int frame, double value) {
            // Both ends keep their value. Nothing lies strictly between equal ends, so a shape is
            // never asked to divide by a length of 0. A hop `[5, 9, 10]` adds -7.5, -10 and -7.5
            // on frames 6, 7 and 8.
            const bool within = frame > range.first && frame < range.last;
            return within ? value + size * shape(frame - range.first, range.last - range.first) : value;
        });
    }
}

// A parabola that is 0 at both ends and -1 halfway, so a positive size lowers y.
double hopShape(int passed, int length) {
    const double share = double(passed) / length;
    return -4 * share * (1 - share);
}

// Starts with -1 one frame in and then changes sign from frame to frame: a shake `[1, 5, 3]` adds
// -3, 3 and -3 on frames 2 to 4.
double shakeShape(int passed, int) {
    return passed % 2 == 0 ? 1 : -1;
}

void addFlip(Tracks& tracks, const ArtNode& node, int frames) {
    const auto flip = node.steps<bool>(frames, &ArtNode::flag);
    // try_emplace keeps a horizontal scale that was read before and starts from 1 otherwise, so a
    // flip turns a scale of 1.5 into -1.5 and does not replace it.
    Track& scale = tracks.try_emplace(Property::ScaleX, 1.0).first->second;
    // One key is enough when neither the flip nor the scale moves.
    rework(scale, flip.moves() || scale.moves() ? frames : 1,
           [&](int frame, double value) { return flip.at(frame) ? -value : value; });
}

Tracks readTracks(const ArtNode& node, int frames, Point pivot) {
    // Without `at`, `x` or `y` the position is the pivot itself.
    Tracks tracks{{Property::X, Track(pivot.x)}, {Property::Y, Track(pivot.y)}};
    if (const ArtNode* at = node.find("at")) readPath(*at, frames, tracks);
    for (const auto& [key, property] : kTrackKeys) {
        if (const ArtNode* keys = node.find(key)) tracks[property] = keys->track(frames);
    }
    // Hops and shakes add to the position, so they come after the loop above, which would replace
    // a track and lose them.
    if (const ArtNode* hops = node.find("hop")) addFlourishes(tracks[Property::Y], *hops, frames, hopShape);
    if (const ArtNode* shakes = node.find("shake"))
        addFlourishes(tracks[Property::X], *shakes, frames, shakeShape);
    if (const ArtNode* flip = node.find("flip")) addFlip(tracks, *flip, frames);
    return tracks;
}

std::vector<FrameRange> readPresence(const ArtNode& during, int frames) {
    // A single frame means from there to the end: 10 on a timeline of 40 frames gives 10 to 40.
    if (during.isScalar()) return {{during.frame(frames), frames}};
    std::vector<FrameRange> ranges;
    for (const ArtNode& range : eachList(during))
        ranges.push_back(readRange(range, frames, 2, "[first frame, last frame]"));
    return ranges;
}

std::optional<Sway> readSway(const ArtNode& node) {
    const ArtNode* rocking = node.find("sway");
    const ArtNode* spin = node.find("spin");
    if (!rocking && !spin) return std::nullopt;
    if (node.find("name")) node.fail("a named child cannot sway or spin; let a child of it do so");

    Sway sway;
    if (rocking) {
        rocking->allowKeys({kSwayKeys});
        const auto reach = [&](std::string_view key) { return rocking->numberOr(key, 0); };
        sway = {rocking->at("period").integer(),
                reach("phase"),
                {reach("x"), reach("y")},
                reach("rotation"),
                reach("scale"),
                reach("alpha")};
    }
    // With `spin` alone the period is still the default of Sway, and it is checked as well. A spin
    // of 0 has to stop here, before 360 is divided by it.
    if (sway.period < 1 || (spin && spin->number() == 0))
        node.fail("a sway or spin takes at least one frame");
    // `spin` counts the frames of a full turn: 90 gives 4 degrees a frame, and -90 turns the other
    // way.
    if (spin) sway.spin = 360 / spin->number();
    return sway;
}

}  // namespace

ChildDefinition readPlacement(const ArtNode& node, int frames) {
    ChildDefinition child;
    if (const ArtNode* name = node.find("name")) child.name = name->text();
    if (const ArtNode* pivot = node.find("pivot")) child.pivot = pivot->point();
    if (const ArtNode* during = node.find("during")) child.during = readPresence(*during, frames);
    const Tracks tracks = readTracks(node, frames, child.pivot);
    // The map has one track for a property, so this list has no duplicates and follows the order
    // of Property.
    child.tracks.assign(tracks.begin(), tracks.end());
    child.hidden = node.flagOr("hidden", false);
    child.takesPointer = node.flagOr("input", true);
    child.sway = readSway(node);
    return child;
}

}  // namespace pellimo

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/timeline/Track.h"

namespace pellimo {

class Library;

/// What a placed child is: a drawing, a text, another clip, a puppet.
class Content {
public:
    virtual ~Content() = default;

    virtual std::shared_ptr<DisplayObject> create(Library& library) const = 0;
    /// Makes an object from `create` show what belongs on this frame of its parent. `jumped` says that
    /// the parent did not get here by playing, or that the object has only just appeared.
    virtual void showFrame(DisplayObject& /*object*/, int /*frame*/, bool /*jumped*/) const {}
};

struct FrameRange {
    int first;
    int last;
};

struct Tint {
    Color color;
    Track amount;
};

/// Endless motion on a child's own time: each amount is the reach of a sine wave.
struct Sway {
    int period = 1;
    /// The share of a period that has already passed at the start.
    double phase = 0;
    Point offset;
    double rotation = 0;
    double scale = 0;
    /// Alpha dips by this much and comes back.
    double alpha = 0;
    /// Degrees a frame of steady turning.
    double spin = 0;
};

/// A child on a timeline.
struct ChildDefinition {
    /// Empty for decor.
    std::string name;
    std::shared_ptr<const Content> content;
    /// A property without a track keeps its default and is never written.
    std::vector<std::pair<Property, Track>> tracks;
    Point pivot;
    /// The frames on which the child is present; none means all.
    std::vector<FrameRange> during;
    bool hidden = false;
    bool takesPointer = true;
    Effects effects;
    std::optional<Tint> tint;
    /// Shows a clip as a still of this frame.
    std::optional<int> still;
    /// The child is a clip that always shows its parent's frame.
    bool followsParent = false;
    std::optional<Sway> sway;

    /// The first frame of the stretch of presence that `frame` lies in.
    std::optional<int> presentSince(int frame) const;
};

/// One statement of a frame script.
struct FrameCommand {
    enum class Verb { Stop, Play, Hold, Hide, Show };

    Verb verb;
    /// Path of the descendant that is meant; empty for the clip itself.
    std::string child = {};
    /// With Stop and Play: go there first.
    std::optional<int> frame = std::nullopt;
};

/// A library symbol or a clip inside one. It never changes, and all its instances share it.
struct ClipDefinition {
    std::string name;
    int frames = 1;
    std::map<int, std::string> labels;
    std::map<int, std::vector<FrameCommand>> scripts;
    /// From the bottom up.
    std::vector<ChildDefinition> children;
    Effects effects;
    /// The part of the clip that makes its picture, for symbols that serve as bitmaps.
    std::optional<Rect> canvas;

    /// The first frame that carries the label.
    std::optional<int> frameOf(std::string_view label) const;
    const ChildDefinition* child(std::string_view childName) const;
};

using ClipDefinitionPtr = std::shared_ptr<const ClipDefinition>;

}  // namespace pellimo

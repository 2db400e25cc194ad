#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/timeline/Track.h"

namespace pellimo {

enum class View { Front, Side, Back };
inline constexpr std::size_t kViewCount = 3;

/// Right is the right of the picture from the front or back, and the nearer limb from the side.
enum class Side { Right, Left };
inline constexpr std::array kSides{Side::Right, Side::Left};

/// The numbers that a body has once; docs/cast.md says what each of them does.
enum class Joint {
    Shift,
    Drop,
    Sink,
    Lift,
    Roll,
    Squash,
    Lean,
    Stoop,
    Head,
    Turn,
    Nod,
    Knees,
    Lap,
    Shadow,
    Count
};

/// The numbers that it has on each side. A hand is drawn towards a point of the face (`Touch`) or of the
/// puppet (`Grip`) with a strength from 0 to 1. The point is kept multiplied by that strength, so that it
/// stays in its place while the pull fades.
enum class LimbJoint {
    Arm,
    Elbow,
    Stretch,
    Hand,
    Touch,
    TouchX,
    TouchY,
    Grip,
    GripX,
    GripY,
    Step,
    Raise,
    Toe,
    Count,
};

/// How a body stands at one moment, in measures that suit every build.
class Pose {
public:
    static constexpr std::size_t channel(Joint joint) { return std::size_t(joint); }
    static constexpr std::size_t channel(LimbJoint joint, Side side) {
        return std::size_t(Joint::Count) + std::size_t(joint) * kSides.size() + std::size_t(side);
    }

    double operator()(Joint joint) const { return values_[channel(joint)]; }
    double operator()(LimbJoint joint, Side side) const { return values_[channel(joint, side)]; }

    void bend(Joint joint, double amount) { values_[channel(joint)] += amount; }
    /// The pose that lies `amount` (0 to 1) of the way from this one to `other`.
    Pose towards(const Pose& other, double amount) const;

private:
    friend struct Gesture;

    std::array<double, std::size_t(Joint::Count) + std::size_t(LimbJoint::Count) * kSides.size()> values_{};
};

/// Tracks for some of the joints. Laid over a pose, it leaves the others as they are.
struct Gesture {
    struct Curve {
        std::size_t channel;
        /// How far the curve takes the joint over, and its value multiplied by that.
        Track weight;
        Track weighted;
    };

    std::vector<Curve> curves;

    void layOver(Pose& pose, double frame) const;
};

}  // namespace pellimo

#pragma once

#include "platform/puppet/Cast.h"

namespace pellimo {

/// Where a pose puts the joints of one build. Everything but `whole` is measured before the figure is
/// lifted, rolled and squashed as one.
struct Skeleton {
    struct Limb {
        Point root;
        Point middle;
        Point end;
        /// 1 when the limb's forward or outward is to the right, -1 when it is to the left.
        double facing;
    };

    Skeleton(const Rig& rig, const Build& build, View view, const Pose& pose);

    const Limb& arm(Side side) const { return arms[std::size_t(side)]; }
    const Limb& leg(Side side) const { return legs[std::size_t(side)]; }

    /// Leads to the puppet's own coordinates.
    Matrix whole;
    /// Has its origin between the hips.
    Matrix torso;
    /// Both have their origin in the middle of the head.
    Matrix head;
    Matrix face;
    std::array<Limb, 2> arms;
    std::array<Limb, 2> legs;
};

/// The clockwise turn that takes "straight down" to the direction from one point to the other.
double heading(Point from, Point to);

}  // namespace pellimo

/*
 * Blends poses channel by channel: one method mixes two whole poses into a new one, the other lets
 * a gesture's curves take over some channels in place.
 */
#include "platform/puppet/Pose.h"

#include <cmath>

namespace pellimo {

Pose Pose::towards(const Pose& other, double amount) const {
    Pose mixed;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        mixed.values_[i] = std::lerp(values_[i], other.values_[i], amount);
    }
    // A hand has one shape or another, and nothing in between.
    for (const Side side : kSides) {
        const std::size_t hand = channel(LimbJoint::Hand, side);
        mixed.values_[hand] = (amount < 0.5 ? *this : other).values_[hand];
    }
    return mixed;
}

void Gesture::layOver(Pose& pose, double frame) const {
    for (const Curve& curve : curves) {
        double& value = pose.values_[curve.channel];
        // The curve's value is already multiplied by its weight, so it is added as it is: value
        // 10, weight 0.25 and weighted 5 give 12.5.
        value = value * (1 - curve.weight.at(frame)) + curve.weighted.at(frame);
    }
}

}  // namespace pellimo

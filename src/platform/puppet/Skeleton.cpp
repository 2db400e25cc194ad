#include "platform/puppet/Skeleton.h"

#include <cmath>
#include <numbers>

namespace pellimo {
namespace {

/// Seen from the side, the joints of a pair lie this much of their distance from the middle.
constexpr double kNearShoulder = -0.3;
constexpr double kFarShoulder = 0.45;
constexpr double kSideHip = 0.2;
/// A face that is fully turned is narrower by this much.
constexpr double kFaceNarrowing = 0.1;
/// With the hand at the face, the elbow points out and down, and partly at the viewer.
constexpr Point kTuckedElbow{0.55, 0.75};
constexpr double kLeastPull = 1e-6;

double facingOf(View view, Side side) {
    return view == View::Side || side == Side::Right ? 1 : -1;
}

/// How far the middle joint of a limb of two equal halves stands out. A limb that is too short for its
/// ends is straight, and stretches.
double slack(Point root, Point end, double length) {
    const double span = distance(root, end);
    return std::sqrt(std::max(0.0, length * length - span * span)) / 2;
}

/// The middle joint, standing out by `bend` (-1 to 1) of the slack.
Point middleJoint(Point root, Point end, double length, double bend) {
    const Point out{slack(root, end, length) * bend, 0};
    return (root + end) * 0.5 + Matrix::rotation(heading(root, end)).apply(out);
}

Matrix wholeFigure(const Build& build, const Pose& pose, Point hips) {
    const double squash = 1 + pose(Joint::Squash);
    return Matrix::translation(0, pose(Joint::Sink) * build.leg - pose(Joint::Lift)) *
           Matrix::scaling(squash, 1 / squash) * Matrix::translation(hips.x, hips.y) *
           Matrix::rotation(pose(Joint::Roll)) * Matrix::translation(-hips.x, -hips.y);
}

/// Moves a hand towards the point that `pull` and the two joints after it give in `space`.
Point pulled(Point hand, const Pose& pose, Side side, LimbJoint pull, const Matrix& space) {
    const double strength = pose(pull, side);
    if (std::abs(strength) < kLeastPull) return hand;
    const Point weighted{pose(LimbJoint(int(pull) + 1), side), pose(LimbJoint(int(pull) + 2), side)};
    return hand + (space.apply(weighted * (1 / strength)) - hand) * strength;
}

Skeleton::Limb armOf(const Skeleton& body, const Build& build, const Pose& pose, Side side, Point shoulder,
                     double facing) {
    const double length = build.arm * (1 + pose(LimbJoint::Stretch, side) * build.give);
    const auto half = [&](double angle) {
        return Matrix::rotation(pose(Joint::Lean) - angle * facing).apply(Point{0, length / 2});
    };
    const double angle = pose(LimbJoint::Arm, side);
    const double elbow = pose(LimbJoint::Elbow, side);
    Point hand = shoulder + half(angle) + half(angle + elbow);
    hand = pulled(hand, pose, side, LimbJoint::Touch, body.face);
    hand = pulled(hand, pose, side, LimbJoint::Grip, body.whole.inverted());

    const Point free = middleJoint(shoulder, hand, length, elbow < 0 ? facing : -facing);
    const Point tucked = (shoulder + hand) * 0.5 +
                         Point{kTuckedElbow.x * facing, kTuckedElbow.y} * slack(shoulder, hand, length);
    return {shoulder, free + (tucked - free) * pose(LimbJoint::Touch, side), hand, facing};
}

Skeleton::Limb legOf(const Rig& rig, const Build& build, View view, const Pose& pose, Side side, Point hips) {
    const double facing = facingOf(view, side);
    const double across = view != View::Side ? facing : side == Side::Right ? -kSideHip : kSideHip;
    const double offset = build.hip * (across + pose(Joint::Lap) * facing);
    const Point hip = hips + Point{offset, 0};
    const Point ankle{offset + pose(LimbJoint::Step, side) * build.leg * facing,
                      -rig.ankle - pose(LimbJoint::Raise, side) * build.leg};
    return {hip, middleJoint(hip, ankle, build.leg, pose(Joint::Knees) * facing), ankle, facing};
}

}  // namespace

double heading(Point from, Point to) {
    return std::atan2(from.x - to.x, to.y - from.y) * 180 / std::numbers::pi;
}

Skeleton::Skeleton(const Rig& rig, const Build& build, View view, const Pose& pose) {
    const Point hips{pose(Joint::Shift) * build.leg, -rig.ankle - build.leg * (1 - pose(Joint::Drop))};
    const Matrix spine = Matrix::translation(hips.x, hips.y) * Matrix::rotation(pose(Joint::Lean));
    const double upright = 1 - pose(Joint::Stoop);
    const double turn = pose(Joint::Turn);

    whole = wholeFigure(build, pose, hips);
    torso = spine * Matrix::scaling(1, upright);
    head = spine * Matrix::translation(0, -build.torso * upright) * Matrix::rotation(pose(Joint::Head)) *
           Matrix::scaling(build.headScale, build.headScale) * Matrix::translation(0, -rig.neck);
    face = head * Matrix::translation(turn * rig.faceTravel.x, pose(Joint::Nod) * rig.faceTravel.y) *
           Matrix::scaling(1 - std::abs(turn) * kFaceNarrowing, 1);

    for (const Side side : kSides) {
        const double facing = facingOf(view, side);
        const double across = view != View::Side    ? facing
                              : side == Side::Right ? kNearShoulder
                                                    : kFarShoulder;
        const Point shoulder = torso.apply(Point{build.shoulder * across, rig.collar - build.torso});
        arms[std::size_t(side)] = armOf(*this, build, pose, side, shoulder, facing);
        legs[std::size_t(side)] = legOf(rig, build, view, pose, side, hips);
    }
}

}  // namespace pellimo

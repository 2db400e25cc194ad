#include "platform/puppet/Figure.h"

#include <cmath>
#include <ranges>

#include "platform/puppet/Skeleton.h"

namespace pellimo {
namespace {

using Mount = Prop::Mount;

/// From the side the trunk is narrower, and what is on its front is narrower still and lies forward.
constexpr double kSideTrunk = 0.88;
constexpr double kSideTrim = 0.7;
constexpr double kSideTrimShift = 0.3;
/// An arm's outline begins this far down the upper arm, so that the shoulder is one with the trunk.
constexpr double kArmpit = 0.5;
constexpr double kCrook = 0.2;
/// A hand that is drawn to the face this strongly brings its arm in front of the head.
constexpr double kTouching = 0.3;
/// The share of a stride that a skirt follows, and the thighs' angles between which it lies down on the lap.
constexpr double kSkirtSwing = 0.6;
constexpr double kStrideSwing = 30;
constexpr double kSeatedSwing = 60;
constexpr double kSkirtMostTilt = 14;
/// The least that is left of a gathered skirt.
constexpr double kSkirtLeastWidth = 0.46;
constexpr double kSkirtLeastLength = 0.4;
constexpr double kSkirtLeastSideLength = 0.95;
/// The height of a jump at which the shadow is half its size, and the share of a lying body that it covers.
constexpr double kShadowHalving = 220;
constexpr double kShadowUnderBody = 0.5;

Matrix moveTo(Point point) {
    return Matrix::translation(point.x, point.y);
}

/// Puts a drawing that hangs straight down at `origin`, lying as the line between the other two points.
Matrix along(Point origin, Point from, Point to, double facing) {
    return moveTo(origin) * Matrix::rotation(heading(from, to)) * Matrix::scaling(facing, 1);
}

/// Lays the drawings of one figure over each other in the order that its view asks for.
class Assembly {
public:
    explicit Assembly(const Figure& figure)
        : figure_(figure),
          skin_(*figure.skin),
          rig_(*skin_.rig),
          build_(skin_.build),
          pose_(figure.pose),
          body_(rig_, build_, figure.view, pose_),
          whole_(body_.whole) {}

    std::vector<Piece> run() && {
        if (figure_.portion == Portion::Head) {
            addHeadAlone();
        } else {
            addShadow();
            if (figure_.portion == Portion::Lower) {
                addLegs();
            } else {
                addBody();
            }
        }
        return std::move(pieces_);
    }

private:
    bool seenFrom(View view) const { return figure_.view == view; }

    void add(const GraphicPtr& graphic, const Matrix& matrix) {
        if (graphic) pieces_.push_back({graphic, whole_ * matrix});
    }

    void add(Layer layer, const Matrix& matrix) {
        for (const Piece& piece : skin_.views[std::size_t(figure_.view)][std::size_t(layer)]) {
            add(piece.graphic, matrix * piece.matrix);
        }
    }

    void add(const Figure::Carried& carried, const Matrix& matrix) {
        for (const Piece& piece : carried.pieces)
            add(piece.graphic, matrix * carried.prop->matrix * piece.matrix);
    }

    void add(Mount mount, const Matrix& matrix) {
        for (const Figure::Carried& carried : figure_.carried) {
            if (carried.prop->mount == mount) add(carried, matrix);
        }
    }

    void addBone(const Bones& bones, Point from, Point to, double width) {
        const double slenderness = distance(from, to) / width + 1;
        const Bone& bone = *std::ranges::min_element(
            bones, {}, [&](const Bone& each) { return std::abs(each.slenderness - slenderness); });
        const double scale = width / rig_.boneWidth;
        add(bone.graphic, along((from + to) * 0.5, from, to, 1) *
                              Matrix::scaling(scale, scale * slenderness / bone.slenderness));
    }

    /// Both outlines go under both fills, which leaves no seam at the joint.
    void addLimb(const Skeleton::Limb& limb, const Bones& fill, double width, Point outlineFrom) {
        addBone(rig_.ink, outlineFrom, limb.middle, width + 2 * rig_.outline);
        addBone(rig_.ink, limb.middle, limb.end, width + 2 * rig_.outline);
        addBone(fill, limb.root, limb.middle, width);
        addBone(fill, limb.middle, limb.end, width);
    }

    void addShadow() {
        if (!figure_.shadow || figure_.portion == Portion::Upper || pose_(Joint::Shadow) < 0.5) return;
        const double hips = whole_.apply(body_.torso.apply(Point{})).x;
        const double head = whole_.apply(body_.head.apply(Point{})).x;
        const double size = 1 / (1 + std::max(0.0, pose_(Joint::Lift)) / kShadowHalving);
        for (const Piece& piece : skin_.views[std::size_t(figure_.view)][std::size_t(Layer::Shadow)]) {
            const double longer =
                2 * kShadowUnderBody * std::abs(head - hips) / piece.graphic->bounds().width;
            const Matrix place = Matrix::translation(std::lerp(hips, head, kShadowUnderBody / 2), 0);
            pieces_.push_back(
                {piece.graphic, place * Matrix::scaling(size * (1 + longer), size) * piece.matrix});
        }
    }

    void addLeg(Side side) {
        const Skeleton::Limb& leg = body_.leg(side);
        addLimb(leg, skin_.legs, build_.legWidth, leg.root);
        add(Layer::Shin, along(leg.end, leg.middle, leg.end, leg.facing));
        add(Layer::Shoe,
            moveTo(leg.end) * Matrix::scaling(leg.facing, 1) * Matrix::rotation(pose_(LimbJoint::Toe, side)));
        add(Layer::Thigh, along(leg.root, leg.root, leg.middle, leg.facing));
    }

    /// A skirt hangs along the thighs, and gathers when the legs point at the viewer. Its waist keeps to
    /// the trunk through a stride, and turns with the thighs only as they come level.
    Matrix skirtPlace() const {
        const auto& [right, left] = body_.legs;
        const Point hips = (right.root + left.root) * 0.5;
        const bool fromSide = seenFrom(View::Side);
        const double length = std::clamp(distance(hips, (right.end + left.end) * 0.5) / build_.leg,
                                         fromSide ? kSkirtLeastSideLength : kSkirtLeastLength, 1.0);
        const double swing = fromSide ? heading(hips, (right.middle + left.middle) * 0.5) : 0;
        const double level =
            std::clamp((std::abs(swing) - kStrideSwing) / (kSeatedSwing - kStrideSwing), 0.0, 1.0);
        const Point down =
            Matrix::rotation(swing * std::lerp(kSkirtSwing, 1.0, level)).apply(Point{0, length});
        const double tilt = std::clamp(pose_(Joint::Lean), -kSkirtMostTilt, kSkirtMostTilt);
        const Point across = Matrix::rotation(std::lerp(tilt, swing, level))
                                 .apply(Point{std::lerp(1.0, kSkirtLeastWidth, level), 0});
        return Matrix{across.x, across.y, down.x, down.y, hips.x, hips.y} * trunkWidth();
    }

    Matrix trunkWidth() const { return Matrix::scaling(seenFrom(View::Side) ? kSideTrunk : 1, 1); }

    void addLegs() {
        add(Layer::Seat, body_.torso * trunkWidth());
        addLeg(Side::Left);
        addLeg(Side::Right);
        add(Layer::Skirt, skirtPlace());
    }

    /// The outline of a shoulder, which shows only where it stands out from the trunk.
    void addShoulder(Side side) {
        const Skeleton::Limb& arm = body_.arm(side);
        addBone(rig_.ink, arm.root, arm.middle, build_.armWidth + 2 * rig_.outline);
        add(Layer::Shoulder, along(arm.root, arm.root, arm.middle, arm.facing));
    }

    void addArm(Side side) {
        const Skeleton::Limb& arm = body_.arm(side);
        addLimb(arm, skin_.arms, build_.armWidth, arm.root + (arm.middle - arm.root) * kArmpit);
        add(Layer::Sleeve, along(arm.root, arm.root, arm.middle, arm.facing));
        if (depthOf(side) != Depth::Foremost) return;
        // A forearm that is folded up to the face lies over its own sleeve.
        addBone(rig_.ink, arm.middle + (arm.end - arm.middle) * kCrook, arm.end,
                build_.armWidth + 2 * rig_.outline);
        addBone(skin_.arms, arm.middle, arm.end, build_.armWidth);
    }

    void addHand(Side side) {
        const Skeleton::Limb& arm = body_.arm(side);
        const Matrix place = along(arm.end, arm.middle, arm.end, arm.facing);
        auto held =
            figure_.carried | std::views::filter([side](const Figure::Carried& carried) {
                return carried.prop->mount == (side == Side::Right ? Mount::RightHand : Mount::LeftHand);
            });
        const auto addHeld = [&](bool over) {
            for (const Figure::Carried& thing : held) {
                if (thing.prop->over == over) add(thing, thing.prop->follows ? place : moveTo(arm.end));
            }
        };
        const auto shape = std::size_t(std::lround(pose_(LimbJoint::Hand, side)));
        addHeld(false);
        add(skin_.hands.at(shape == 0 && !held.empty() ? rig_.holdingHand : shape), place);
        add(Layer::Cuff, place);
        addHeld(true);
    }

    void addTrunk() {
        add(Layer::Body, body_.torso * trunkWidth());
        if (seenFrom(View::Front)) add(Layer::Trim, body_.torso);
        if (seenFrom(View::Side)) {
            add(Layer::Trim, body_.torso * Matrix::translation(build_.shoulder * kSideTrimShift, 0) *
                                 Matrix::scaling(kSideTrim, 1));
        }
        add(Mount::Body, body_.torso);
    }

    void addPack() {
        add(Layer::Pack, body_.torso);
        add(Mount::Back, body_.torso);
    }

    void addHead() {
        const bool faceShows = !seenFrom(View::Back);
        add(Layer::Head, body_.head);
        if (faceShows) {
            add(figure_.flush, body_.head);
            for (const GraphicPtr& feature : figure_.features) add(feature, body_.face);
        }
        add(Layer::Hair, body_.head);
        if (faceShows) add(Layer::Features, body_.face);
        add(Layer::Hat, body_.head);
        if (faceShows) add(Mount::Face, body_.face);
        add(Mount::Head, body_.head);
        for (const GraphicPtr& mark : figure_.marks) add(mark, body_.head);
    }

    void addHeadAlone() {
        whole_ = moveTo(body_.head.apply(Point{}) * -1);
        add(Layer::Mane, body_.head);
        addHead();
    }

    enum class Depth { BehindTrunk, BehindHead, Foremost };

    Depth depthOf(Side side) const {
        const bool touching = pose_(LimbJoint::Touch, side) > kTouching;
        if (seenFrom(View::Back)) return Depth::BehindTrunk;
        if (seenFrom(View::Side) && side == Side::Left) return Depth::BehindTrunk;
        return touching ? Depth::Foremost : Depth::BehindHead;
    }

    void addArms(Depth depth) {
        for (const Side side : {Side::Left, Side::Right}) {
            if (depthOf(side) == depth) addArm(side);
        }
    }

    /// A hand is in front of everything, unless its arm is behind the trunk and it is not at the face.
    void addHands(bool foremost) {
        for (const Side side : {Side::Left, Side::Right}) {
            const bool atFace = !seenFrom(View::Back) && pose_(LimbJoint::Touch, side) > kTouching;
            if ((atFace || depthOf(side) != Depth::BehindTrunk) == foremost) addHand(side);
        }
    }

    void addBody() {
        add(Layer::Mane, body_.head);
        if (!seenFrom(View::Back)) addPack();
        for (const Side side : kSides) addShoulder(side);
        const bool armsBehindLegs = seenFrom(View::Side);
        if (!armsBehindLegs && figure_.portion == Portion::All) addLegs();
        addArms(Depth::BehindTrunk);
        addHands(false);
        if (armsBehindLegs && figure_.portion == Portion::All) addLegs();
        addTrunk();
        if (seenFrom(View::Back)) addPack();
        addArms(Depth::BehindHead);
        addHead();
        addArms(Depth::Foremost);
        addHands(true);
    }

    const Figure& figure_;
    const Skin& skin_;
    const Rig& rig_;
    const Build& build_;
    const Pose& pose_;
    const Skeleton body_;
    Matrix whole_;
    std::vector<Piece> pieces_;
};

}  // namespace

std::vector<Piece> Figure::assemble() const {
    return Assembly(*this).run();
}

}  // namespace pellimo

#pragma once

#include <memory>
#include <optional>

#include "platform/display/Graphic.h"
#include "platform/puppet/Pose.h"

namespace pellimo {

struct ClipDefinition;

/// The measures of a body.
struct Build {
    /// From the hip to the ankle, from the hip to the neck, and from the shoulder to the palm.
    double leg;
    double torso;
    double arm;
    /// From the middle to a shoulder and to a hip joint.
    double shoulder;
    double hip;
    double armWidth;
    double legWidth;
    double headScale;
    /// How much of an act's stretch the arms need to get past the head.
    double give;
};

/// The places on a body that carry drawings.
enum class Layer {
    Shadow,
    Mane,
    Head,
    Hair,
    Features,
    Hat,
    Pack,
    Seat,
    Skirt,
    Body,
    Trim,
    Shoulder,
    Sleeve,
    Cuff,
    Thigh,
    Shin,
    Shoe,
    Count,
};

/// A drawing and where it lies.
struct Piece {
    GraphicPtr graphic;
    Matrix matrix;
};

/// One colour of the rounded bars that limbs are made of, in several lengths so that none has to be
/// stretched far out of shape.
struct Bone {
    /// Its length in widths. The drawing is centred on its origin and upright.
    double slenderness;
    GraphicPtr graphic;
};
using Bones = std::vector<Bone>;

/// What all puppets have in common.
struct Rig {
    double outline;
    double boneWidth;
    /// Heights of the ankle above the ground, the neck above the shoulders and the head's middle above
    /// the neck.
    double ankle;
    double collar;
    double neck;
    /// How far the face moves over the head when it is fully turned or lowered.
    Point faceTravel;
    double breathFrames;
    double breathDepth;
    Bones ink;
    GraphicPtr blink;
    /// The shape that a hand at rest takes when it is given something to hold.
    std::size_t holdingHand;
    std::array<Pose, kViewCount> rest;
};

/// Somebody's body and clothes, in their colours.
struct Skin {
    using Layers = std::array<std::vector<Piece>, std::size_t(Layer::Count)>;

    std::shared_ptr<const Rig> rig;
    Build build;
    std::array<Layers, kViewCount> views;
    Bones arms;
    Bones legs;
    /// By the number that a pose has for the hand.
    std::vector<GraphicPtr> hands;
    /// Keeps a family from blinking in unison.
    int blinkOffset = 0;
};

/// An expression: drawings that may change in a short loop.
struct Face {
    int frames = 1;
    /// Eyes that blink, if it has any.
    GraphicPtr eyes;
    std::vector<Steps<GraphicPtr>> features;
    /// Sweat and the like, which lies over the hair.
    std::vector<Steps<GraphicPtr>> marks;
    GraphicPtr flush;
};
using FacePtr = std::shared_ptr<const Face>;

/// A movement of the body.
struct Act {
    int frames = 1;
    /// The frame that is the same as the last and follows on from it; without one the act holds its end.
    std::optional<int> loop;
    /// The frames that it takes to get here from the act before.
    int blend = 0;
    /// The ground that a gait covers in a frame, in leg lengths.
    double pace = 0;
    FacePtr face;
    std::array<Gesture, kViewCount> views;

    /// The frame that the act shows `age` frames after its start.
    double frameAt(double age) const;
};
using ActPtr = std::shared_ptr<const Act>;

/// Something held or worn: a drawing or a clip.
struct Prop {
    enum class Mount { RightHand, LeftHand, Head, Face, Body, Back };

    Mount mount;
    GraphicPtr graphic;
    std::shared_ptr<const ClipDefinition> clip;
    Matrix matrix;
    /// In a hand: turns with the forearm instead of staying upright.
    bool follows = false;
    /// In a hand: covers the fingers instead of being covered by them.
    bool over = false;
};

/// How much of a puppet is shown.
enum class Portion { All, Head, Upper, Lower };

/// What a puppet is and does on each frame of the clip that it is placed in.
struct Role {
    /// Each hand, and what is worn.
    static constexpr std::size_t kPropLists = 3;

    Steps<std::shared_ptr<const Skin>> skin;
    Steps<View> view;
    Steps<ActPtr> act;
    /// An act for the arms and head, laid over the other; may be null.
    Steps<ActPtr> upper;
    Gesture pose;
    /// Null leaves the face to the act.
    Steps<FacePtr> face;
    Steps<GraphicPtr> flush;
    std::array<Steps<std::vector<Prop>>, kPropLists> props;
    /// Without it a gait keeps step with the puppet's movement.
    std::optional<Track> speed;
    /// Frames by which the acts are ahead, so that a crowd does not move as one.
    double phase = 0;
    Steps<Portion> portion;
    Steps<bool> shadow{true};
};

}  // namespace pellimo

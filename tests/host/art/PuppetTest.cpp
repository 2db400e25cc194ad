/*
 * Poses animated puppets inside a small clip and checks what they draw, how their joints stand and
 * which mistakes in their definitions are reported. Scene writes a one-clip library around the
 * keys it is given, builds the clip from it and keeps a reference to the puppet inside. The tests
 * move time with pass, or jump with seek and gotoAndStop, and then read the draw list or the
 * puppet's pose. The last test needs no Scene: it asks a library for its list of problems.
 */
#include <gmock/gmock.h>

#include "host/common/DiskFiles.h"
#include "platform/puppet/Puppet.h"
#include "support/ScratchArt.h"

namespace pellimo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::filesystem::path castFolder() {
    return programFolder() / "art/cast";
}

/// A clip of 40 frames that stops at its end and holds one puppet with the given keys.
struct Scene {
    // The keys are pasted into a YAML flow mapping, so they must be pairs separated by commas.
    explicit Scene(const std::string& keys)
        : art("Scene: {frames: 40, scripts: {last: stop}, children: [{name: it, " + keys + "}]}",
              castFolder()) {}

    // Each round moves the tree by one frame, so a new scene stands at frame n + 1 after pass(n),
    // or at 40 once the clip has stopped.
    void pass(int frames) {
        while (frames-- > 0) MovieClip::advanceTree(clip);
    }
    std::vector<DrawList::Item> drawn() const {
        DrawList list;
        clip.drawContents(list, {});
        return list.items();
    }

    // The order of these members matters: the clip is built from the library in art, and puppet
    // refers to a child of clip.
    ScratchArt art;
    MovieClip clip{art.library, "Scene"};
    Puppet& puppet = clip.child<Puppet>("it");
};

TEST(Puppet, AGoToShowsWhatPlayingWouldHaveShown) {
    Scene scene(
        "puppet: mother, view: {1: side, 25: front}, act: {1: walk, 10: pick-up, 25: cheer}, "
        "upper: {1: none, 30: wave}, hold: {1: none, 18: {clip: sparkle}}");
    // The frames fall between and after the keys: 11 follows the pick-up at 10, 20 the hold at 18,
    // 26 the new view and act at 25, and 31 the wave at 30.
    for (const int frame : {5, 11, 20, 26, 31, 40}) {
        scene.clip.seek(frame);
        const auto played = scene.drawn();
        // Going back to frame 1 first makes the next call a real jump over the keys in between.
        scene.clip.gotoAndStop(1);
        scene.clip.gotoAndStop(frame);
        const auto sent = scene.drawn();
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(sent.size(), played.size()) << frame;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].graphic, played[i].graphic) << frame;
            EXPECT_EQ(sent[i].matrix, played[i].matrix) << frame;
        }
    }
}

TEST(Puppet, FinishesItsActAfterTheParentHasStoppedAndHoldsTheEnd) {
    Scene scene("puppet: boy, act: {1: idle, 38: jump}");
    // The jump begins at frame 38, which takes 37 passes, so after 47 it is 10 frames old although
    // the clip has stood at 40 since pass 39. The 23 passes below bring it to 33 frames, when the
    // puppet is down again.
    scene.pass(47);
    EXPECT_EQ(scene.clip.currentFrame(), 40);
    EXPECT_GT(scene.puppet.pose()(Joint::Lift), 60);
    scene.pass(23);
    EXPECT_EQ(scene.puppet.pose()(Joint::Lift), 0);
}

TEST(Puppet, APlantedFootStaysPutAtAnyWalkingSpeed) {
    const double leg = 38;
    // The x key runs over 39 steps, so the goals mean about 3.1, 4.7 and 7.2 units a frame on
    // average.
    for (const int goal : {120, 185, 280}) {
        Scene scene("puppet: boy, view: side, act: walk, x: {1: 0, 40: " + std::to_string(goal) + '}');
        // Step counts in leg lengths, hence the factor. The sum stays constant only if the foot
        // moves back relative to the body as fast as the body moves forward.
        const auto foot = [&] {
            return scene.puppet.x() + scene.puppet.pose()(LimbJoint::Step, Side::Right) * leg;
        };
        const double planted = foot();
        scene.pass(5);
        EXPECT_NEAR(foot(), planted, 0.01) << goal;
    }
}

TEST(Puppet, EveryBuildKeepsAFootOnTheGround) {
    for (const std::string skin : {"sister", "boy", "grandpa", "uncle", "mother", "father"}) {
        Scene scene("puppet: " + skin +
                    ", view: side, shadow: false, act: {1: idle, 5: walk, 25: crouch, 33: sit}");
        // The check runs before the pass, so frame 1 is measured too. The puppet's origin is on
        // the ground: a bottom edge below 0 would mean that it floats.
        for (int frame = 1; frame <= 40; ++frame, scene.pass(1)) {
            // Boxes round turned drawings reach a little further than their paint.
            EXPECT_THAT(scene.puppet.localBounds().bottom(), AllOf(testing::Ge(0), testing::Le(24)))
                << skin << frame;
        }
    }
}

TEST(Puppet, AGripPutsTheHeldThingOnItsPointWhateverTheAct) {
    for (const std::string keys : {"act: cheer", "act: cry, view: side", "act: faint, view: back"}) {
        Scene scene("puppet: boy, hold: ball, pose: {gripR: [200, -150]}, " + keys);
        scene.pass(8);
        // Takes a point in the clip's coordinates and carries it back through the matrix of each
        // drawn item, because covers works in the item's own coordinates.
        const auto touched = [&](Point point) {
            return std::ranges::any_of(scene.drawn(), [&](const DrawList::Item& item) {
                return item.graphic->covers(item.matrix.inverted().apply(point));
            });
        };
        EXPECT_TRUE(touched({200, -150})) << keys;
        // A point 40 units to the side must be free, or a drawing that covers everything would
        // pass as well.
        EXPECT_FALSE(touched({240, -150})) << keys;
    }
}

TEST(Puppet, AnUpperActAndAPoseLeaveTheOtherJointsAlone) {
    Scene scene("puppet: boy, act: sit, upper: cheer, pose: {armL: {10: act, 20: 5, 30: act}}");
    // Frame 20 is where the pose sets the left arm to 5. The seat comes from sit, the raised right
    // arm from cheer.
    scene.pass(19);
    const Pose pose = scene.puppet.pose();
    EXPECT_EQ(pose(Joint::Lift), 0);
    EXPECT_GT(pose(Joint::Drop), 0.9);
    EXPECT_GT(pose(LimbJoint::Arm, Side::Right), 80);
    EXPECT_EQ(pose(LimbJoint::Arm, Side::Left), 5);
    // At frame 30 the key says act, which hands the left arm back to cheer.
    scene.pass(10);
    EXPECT_GT(scene.puppet.pose()(LimbJoint::Arm, Side::Left), 80);
}

TEST(PuppetCheck, NamesEachMistakeWithItsFileAndLine) {
    // An empty text fits any message, so for the gripR case only the place and the number of
    // problems are checked.
    const std::pair<const char*, const char*> mistakes[] = {
        {"A: {children: [{puppet: nobody}]}", "unknown skin \"nobody\""},
        {"A: {children: [{puppet: boy, act: fly}]}", "unknown act \"fly\""},
        {"A: {children: [{puppet: boy, view: top}]}", "none of front, side, back"},
        {"A: {children: [{puppet: boy, pose: {armX: 3}}]}", "unknown joint \"armX\""},
        {"A: {children: [{puppet: boy, pose: {gripR: 3}}]}", ""},
        {"A: {children: [{puppet: boy, hold: {draw: ball, size: 2}}]}", "unknown key \"size\""},
        {"skin a: {from: boy, colors: {shirt: ffffff}}", "unknown colour role \"shirt\""},
        {"skin a: {from: a}", "made from itself"},
        {"act a: {from: a}", "made from itself"},
        {"act a: {frames: 4, pose: {hand: claw}}", "unknown hand \"claw\""},
        {"garment a: {hat: {side: crown}}", "unknown drawing \"crown\""},
    };
    for (const auto& [line, problem] : mistakes) {
        ScratchArt art(std::string("\n") + line, castFolder());
        EXPECT_THAT(art.library.check(),
                    ElementsAre(AllOf(StartsWith("props/clips.yaml:2:"), HasSubstr(problem))))
            << line;
    }
}

}  // namespace
}  // namespace pellimo

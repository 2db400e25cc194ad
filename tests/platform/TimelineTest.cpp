/*
 * Checks how movie clips advance: when frame scripts run, what a jump does, how children keep time
 * with or apart from their parent, and in what order per-frame handlers are called. Clips are
 * created from the text below and placed on a display that moves only with runFrame(). Most
 * expectations come from watch(), which lists the frame a clip is on each time handlers run, after
 * the clip has advanced.
 */
#include <gmock/gmock.h>

#include "platform/display/Display.h"
#include "platform/display/MovieClip.h"
#include "support/ScratchArt.h"

namespace pellimo {
namespace {

using testing::ElementsAre;

constexpr std::string_view kClips = R"(
Once: {frames: 3, scripts: {last: stop}}
Held: {frames: 3, scripts: {last: hold}}
Looping:
  frames: 4
  labels: {loop: 2, beat: [3, 4]}
  scripts: {last: play at loop}
SelfShowing: {frames: 5, scripts: {1: [stop, hide], 2: show, 3: hide _lamp, 4: play _lamp at 3}, children: [{name: _lamp, frames: 9, children: []}]}
Nest:
  frames: 2
  children:
    - {name: _shy, clip: SelfShowing}
    - {name: _mover, frames: 7, children: [], x: {1: 10, 2: 20}, y: {1: 1, 2: 2}, alpha: 0.5}
Scene:
  frames: 10
  scripts: {last: stop}
  children:
    - {frames: 4, scripts: {last: stop}, children: [], during: 5}
    - {frames: 100, children: []}
    - {group: [{draw: ball, x: {1: 0, 10: 90}}]}
    - {clip: Looping, still: 3}
)";

class TimelineTest : public testing::Test {
protected:
    MovieClip& place(std::string_view symbol) { return display.root().addChild(art.library.create(symbol)); }

    /// The frames that a per-frame handler finds the clip on.
    std::vector<int> watch(const MovieClip& clip, int frames) {
        std::vector<int> seen;
        const Subscription handler = display.enterFrame.connect([&] { seen.push_back(clip.currentFrame()); });
        while (frames-- > 0) display.runFrame();
        return seen;
    }

    // For children without a name, which can only be reached by their place in the list.
    static MovieClip& decor(const MovieClip& clip, std::size_t index) {
        return *clip.children()[index]->asClip();
    }

    ScratchArt art{kClips};
    Display display{{640, 1120}};
};

TEST_F(TimelineTest, HandlersSeeAStoppedLastFrameAndTheFrameThatJumps) {
    MovieClip& once = place("Once");
    std::vector<bool> playing;
    const Subscription handler = display.enterFrame.connect([&] { playing.push_back(once.isPlaying()); });
    // The clip starts on frame 1, so the first handler already finds 2. On 3 the stop script has
    // run before the handler, hence false at the second call.
    EXPECT_THAT(watch(once, 3), ElementsAre(2, 3, 3));
    EXPECT_THAT(playing, ElementsAre(true, false, false));
    // Frame 4 sends the clip back to 2, yet it is seen on 4 first: the jump shows one frame later.
    EXPECT_THAT(watch(place("Looping"), 7), ElementsAre(2, 3, 4, 2, 3, 4, 2));
}

TEST_F(TimelineTest, PlayingFromTheLastFrameWrapsUnlessItHolds) {
    for (const auto& [symbol, next] : {std::pair("Once", 1), std::pair("Held", 3)}) {
        MovieClip& clip = place(symbol);
        // Four frames are enough to bring either clip to rest on frame 3, where play() makes Once
        // wrap to 1 and Held stay.
        watch(clip, 4);
        clip.play();
        EXPECT_THAT(watch(clip, 1), ElementsAre(next)) << symbol;
    }
}

TEST_F(TimelineTest, GoTosClampTakeTheFirstLabelAndFollowAJumpAtOnce) {
    MovieClip& clip = place("Looping");
    // The label covers frames 3 and 4, and the first is taken.
    clip.gotoAndStop("beat");
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_EQ(clip.currentLabel(), "beat");
    // Clamped to frame 1, which lies before "loop" at 2 and so has no label.
    clip.gotoAndStop(-5);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(clip.currentLabel(), "");
    // Frame 4's script plays from "loop" at once, so the clip ends up playing on 2 in spite of the
    // stop asked for.
    clip.gotoAndStop(4);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_TRUE(clip.isPlaying());
    EXPECT_THROW(clip.gotoAndPlay("nowhere"), std::runtime_error);
}

TEST_F(TimelineTest, ScriptsRunOnlyForFramesThatAreEntered) {
    MovieClip& shy = place("Nest").clip("_shy");
    EXPECT_FALSE(shy.visible()) << "a nested first frame has run by the time the clip is handed over";
    // The clip is already on frame 1, so its stop and hide do not run again; it plays on to 2,
    // whose script shows it.
    shy.gotoAndPlay(1);
    EXPECT_THAT(watch(shy, 1), ElementsAre(2)) << "the frame it stands on does not stop it again";
    EXPECT_TRUE(shy.visible());

    // Going from 2 straight to 4 leaves out the script that hides the lamp, while the script of 4
    // sends the lamp to its frame 3.
    shy.gotoAndStop(4);
    EXPECT_TRUE(shy.clip("_lamp").visible()) << "frame 3 was jumped over";
    EXPECT_EQ(shy.clip("_lamp").currentFrame(), 3);
}

TEST_F(TimelineTest, NamedChildrenRunWhileHiddenAndKeepWhatCodeSet) {
    MovieClip& mover = place("Nest").clip("_mover");
    mover.setVisible(false);
    mover.setX(99);
    mover.setAlpha(1.25);
    EXPECT_THAT(watch(mover, 3), ElementsAre(2, 3, 4));
    // x was set by code and stays 99, whereas y was left alone and follows the timeline to 2. The
    // alpha of 1.25 is kept as given, without being cut to 1.
    EXPECT_EQ(mover.position(), (Point{99, 2}));
    EXPECT_EQ(mover.alpha(), 1.25);
    EXPECT_FALSE(mover.visible());
}

TEST_F(TimelineTest, DecorStartsWhenItAppearsOutlastsItsParentAndIsNotSetOffTwice) {
    MovieClip& scene = place("Scene");
    // The scene is now on 4, one short of where its first child appears. The five frames after
    // that take the child from 1 to its stop on 4.
    watch(scene, 3);
    EXPECT_FALSE(decor(scene, 0).present());
    EXPECT_THAT(watch(decor(scene, 0), 5), ElementsAre(1, 2, 3, 4, 4));
    // The scene stands on 9 and is playing already; this must not start the child again.
    scene.play();
    EXPECT_THAT(watch(decor(scene, 0), 1), ElementsAre(4));
    // Nine frames have passed, putting this child on 10. It goes on to 11 and 12 although the
    // scene has stopped on its last frame.
    EXPECT_THAT(watch(decor(scene, 1), 2), ElementsAre(11, 12));
    EXPECT_EQ(scene.currentFrame(), 10);
    EXPECT_EQ(decor(scene, 3).currentFrame(), 3) << "no time passes in a still";
}

TEST_F(TimelineTest, DecorAndGroupsFollowAGoTo) {
    MovieClip& scene = place("Scene");
    scene.gotoAndStop(6);
    // A child that appears on 5 is on its second frame when the scene is on 6; one there from the
    // start is on its sixth.
    EXPECT_EQ(decor(scene, 0).currentFrame(), 2);
    EXPECT_EQ(decor(scene, 1).currentFrame(), 6);
    watch(scene, 2);
    // x runs from 0 on frame 1 to 90 on frame 10, ten a frame, so 50 belongs to frame 6. The two
    // frames just run do not change it, as the scene is stopped.
    EXPECT_EQ(decor(scene, 2).children()[0]->x(), 50);
}

TEST_F(TimelineTest, ABoundClassMakesPlacedChildrenToo) {
    struct Shy : MovieClip {
        explicit Shy(Library& library) : MovieClip(library, "SelfShowing") {}
    };
    // The binding holds only as long as this subscription: after the reset the same child is no
    // longer a Shy and asking for one throws.
    Subscription binding =
        art.library.bind("SelfShowing", [&] { return std::make_shared<Shy>(art.library); });
    EXPECT_NO_THROW(place("Nest").child<Shy>("_shy"));
    binding.reset();
    EXPECT_THROW(place("Nest").child<Shy>("_shy"), std::runtime_error);
    EXPECT_EQ(art.library.create("NoSuchSymbol"), nullptr);
}

TEST_F(TimelineTest, HandlersRunInOrderAndMayRemoveTheirOwnObject) {
    struct Leaver : MovieClip {
        Subscription step;
    };
    std::string order;
    Leaver& leaver = display.root().add<Leaver>();
    // Does not keep the clip alive, so it can show when the clip is really gone.
    const Weak<Leaver> alive = leaver;
    // Declared before the first handler so that the handler can cancel it while a frame is being
    // handed out.
    Subscription third;
    leaver.step = display.enterFrame.connect([&] {
        leaver.removeFromParent();
        order += alive ? "1" : "dead";
        third.reset();
    });
    const Subscription second = display.enterFrame.connect([&] { order += '2'; });
    third = display.enterFrame.connect([&] { order += '3'; });
    display.runFrame();
    display.runFrame();
    // In the first frame the leaver is still alive inside its own handler and writes 1, the second
    // writes 2, and the third, cancelled meanwhile, is skipped. In the next frame the leaver's
    // handler has gone with it, leaving one more 2.
    EXPECT_EQ(order, "122");
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace pellimo

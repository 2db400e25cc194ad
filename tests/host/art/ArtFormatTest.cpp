/*
 * Tests the text format that clips are written in. ScratchArt turns a piece of YAML into a small
 * art library; check() then lists the mistakes found in it, and create() or createBitmap() builds
 * a symbol whose position, size and hit area can be compared with numbers worked out by hand.
 */
#include <gmock/gmock.h>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "support/ScratchArt.h"

namespace pellimo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(ArtCheck, NamesEachMistakeWithItsFileAndLine) {
    // Each stands on the third line of a clip of five frames.
    const std::pair<const char*, const char*> mistakes[] = {
        {"colour: red", "unknown key \"colour\""},
        {"children: [{draw: bal}]", "unknown drawing \"bal\""},
        {"children: [{draw: ball, size: 3}]", "unknown key \"size\""},
        {"children: [{clip: Nothing}]", "unknown symbol \"Nothing\""},
        {"children: [{clip: Bad}]", "contains itself"},
        {"children: [{at: [1, 2]}]", "needs a kind"},
        {"children: [{draw: ball, x: {1: 0, 6: 9}}]", "frame 6"},
        {"children: [{draw: ball, x: {3: 0, 2: 9}}]", "out of order"},
        {"children: [{draw: ball, x: {1: 0, 5: 9 smooth}}]", "unknown easing"},
        {"children: [{name: a, draw: ball}, {name: a, draw: ring}]", "two children"},
        {"labels: {a: 2, b: 2}", "already has a label"},
        {"scripts: {5: play at loop}", "unknown label \"loop\""},
        {"scripts: {5: hide _lamp}", "unknown child \"_lamp\""},
        {"scripts: {5: explode}", "unknown statement"},
        {"frames: 6", "given twice"},
        {"children: [{draw: ball]", ""},
    };
    for (const auto& [line, problem] : mistakes) {
        // The five frames matter to the cases: frame 6 is out of range, scripts on frame 5 are in
        // range and fail only for their statement, and a second frames key is a repeat.
        ScratchArt art("Bad:\n  frames: 5\n  " + std::string(line) + '\n');
        // One mistake must give exactly one message, without follow-up errors.
        EXPECT_THAT(art.library.check(),
                    ElementsAre(AllOf(StartsWith("props/clips.yaml:"), HasSubstr(problem))))
            << line;
        // For a clip that contains itself only the file and the text are checked, not the line.
        if (std::string_view(problem) == "contains itself") continue;
        EXPECT_THAT(art.library.check(), ElementsAre(StartsWith("props/clips.yaml:3: "))) << line;
    }
}

TEST(ArtFormat, ClipsDeriveFromTemplatesAndAnswerNamesWithAGap) {
    ScratchArt art(R"(
sign:
  params: {word: none, thing: ball}
  frames: 4
  canvas: [-50, -50, 100, 100]
  scripts: {last: stop}
  children: [{name: _word, text: "${word}!"}, {name: _thing, draw: $thing}, {name: _post, draw: ball}]
SIGN_A:
  from: sign
  with: {word: やあ, thing: ring}
  frames: 8
  children: [{name: _post, draw: ball, x: {1: 0, last: 70}}]
"GREY_{which}": {from: "SIGN_${which}", grey: true}
)");
    ASSERT_THAT(art.library.check(), testing::IsEmpty());
    const auto sign = art.library.create("SIGN_A");
    // The word comes from SIGN_A's with, and the exclamation mark from the template's text.
    EXPECT_EQ(sign->textField("_word").text(), "やあ!");
    EXPECT_EQ(sign->clip("_thing").width(), 100);
    // The _post in SIGN_A replaces the template's child of that name, so there are three children
    // and not four.
    EXPECT_EQ(sign->children().size(), 3);
    // The inherited stop on last must mean frame 8, not the template's frame 4. Twenty advances
    // would carry a looping clip past the end and round again, so x 70 shows that it rests on its
    // last frame.
    for (int frame = 0; frame < 20; ++frame) MovieClip::advanceTree(*sign);
    EXPECT_EQ(sign->clip("_post").x(), 70);

    EXPECT_EQ(art.library.createBitmap("GREY_A")->width(), 100);
    // The name fits the GREY_ pattern, but SIGN_B, which it would be made from, does not exist.
    EXPECT_EQ(art.library.createBitmap("GREY_B"), nullptr);
}

TEST(ArtFormat, HopsFlipsAndPivotsMoveAChildAsDocumented) {
    ScratchArt art(R"(
Toss:
  frames: 9
  children:
    - {name: _ball, draw: ball, at: {1: [0, 100], 9: [80, 100, ease-in]}, hop: [1, 9, 40], flip: {1: false, 5: true}}
    - {name: _lid, hit: [100, 0, 50, 10], pivot: [100, 0], rotation: {1: 0, 5: 90}}
)");
    const auto toss = art.library.create("Toss");
    EXPECT_EQ(toss->clip("_lid").stageBounds(), (Rect{100, 0, 50, 10}));
    toss->gotoAndStop(5);
    // Frame 5 is halfway from 1 to 9. Easing in has covered a quarter of the way by then, so x is
    // 20 of 80, and the hop is at its top, 40 above y 100.
    EXPECT_EQ(toss->clip("_ball").position(), (Point{20, 60}));
    EXPECT_EQ(toss->clip("_ball").scaleX(), -1);
    // Turned by 90 degrees about (100, 0), the 50 by 10 lid hangs down over x 90 to 100 and y 0 to
    // 50, which takes in this point.
    EXPECT_TRUE(toss->clip("_lid").hitTestPoint({95, 45}));
}

TEST(ArtFormat, TheBoxOfADrawingWithAStraightLineDoesNotReachBackToTheOrigin) {
    ScratchArt art("Wall: {children: [{draw: shelf}]}");
    const auto wall = art.library.create("Wall");
    EXPECT_TRUE(wall->hitTestPoint({201, 99}));
    EXPECT_TRUE(wall->hitTestPoint({259, 101}));
    // This point lies between the origin and the shelf, so it would be hit if the box were
    // stretched to include (0, 0).
    EXPECT_FALSE(wall->hitTestPoint({100, 50}));
}

}  // namespace
}  // namespace pellimo

/*
 * Checks how a point on the display finds its target, how presses travel up through the parents,
 * how typing reaches a text field and how markup is split into runs. The fixture builds one room
 * from the clip text below; tests press, move and release at stage coordinates and compare target
 * names or recorded events.
 */
#include <gmock/gmock.h>

#include "platform/display/Display.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "support/ScratchArt.h"

namespace pellimo {
namespace {

using testing::ElementsAre;

constexpr std::string_view kClips = R"(
Room:
  children:
    - {box: [0, 0, 640, 1120], fill: ffffff}
    - {name: _area, hit: [0, 0, 200, 200]}
    - {name: _ring, draw: ring, at: [100, 100]}
    - {name: _door, at: [400, 100], scale: 2, children: [{name: _knob, draw: ball}]}
    - {name: _field, text: "", at: [300, 500], width: 200, height: 50, typing: 3}
)";

class PointerTest : public testing::Test {
protected:
    PointerTest() { room.setName("room"); }

    std::string targetAt(Point point) const {
        return display.targetAt(point) ? display.targetAt(point)->name() : "nothing";
    }

    // Notes each event except RollOver. The names are picked by the numeric value of the type, so
    // they must stay in the order of the enum. The subscription is kept in the fixture because
    // dropping it would end the listening.
    void record(DisplayObject& object) {
        listeners.push_back(object.pointer.connect([this, &object](const PointerEvent& event) {
            constexpr std::array kNames{"press ", "release ", "out ", "over "};
            if (event.type != PointerEvent::Type::RollOver)
                events.push_back(kNames[std::size_t(event.type)] + object.name());
        }));
    }

    ScratchArt art{kClips};
    Display display{{640, 1120}};
    MovieClip& room = display.root().addChild(art.library.create("Room"));
    std::vector<std::string> events;
    std::vector<Subscription> listeners;
};

TEST_F(PointerTest, TheTargetIsTheTopmostShownThingThatTakesInput) {
    // 48 above the ring's centre there is paint; the centre is hollow, so the next point falls
    // through to _area.
    EXPECT_EQ(targetAt({100, 52}), "_ring");
    EXPECT_EQ(targetAt({100, 100}), "_area") << "a drawing is touched only where it has paint";
    room.clip("_area").setVisible(false);
    EXPECT_EQ(targetAt({100, 100}), "room");
    EXPECT_TRUE(room.clip("_area").hitTestPoint({100, 100})) << "bounding boxes ignore visibility";

    MovieClip& door = room.clip("_door");
    // The ball is 40 across and doubled by the door's scale to 80, so around (400, 100) the box
    // starts at 360 and 60.
    EXPECT_EQ(door.stageBounds(), (Rect{360, 60, 80, 80}));
    EXPECT_EQ(targetAt({430, 100}), "_knob");
    // With its children shut off the door takes the hit itself; once it is disabled too, the point
    // goes to the room.
    door.setPointerChildren(false);
    EXPECT_EQ(targetAt({430, 100}), "_door");
    door.setPointerEnabled(false);
    EXPECT_EQ(targetAt({430, 100}), "room");
}

TEST_F(PointerTest, PressesBubbleAndOnlyWhatIsLeftIsRolledOutOf) {
    record(room);
    record(room.clip("_door"));
    display.press({400, 100});
    // Leaves the door but not the room beneath, so only the door is rolled out of. The release far
    // off the stage then goes to the room, followed by its own roll-out.
    display.move({300, 300});
    display.release({-500, 5000});
    EXPECT_THAT(events, ElementsAre("press _door", "press room", "out _door", "release room", "out room"));
}

TEST_F(PointerTest, AListenerMayDestroyEverythingOnTheEventsWay) {
    const Subscription wrecker = room.clip("_door._knob").pointer.connect([&](const PointerEvent& event) {
        // The knob hears the press first, so the door and the room are gone while the event still
        // has to reach them.
        if (event.type == PointerEvent::Type::Press) display.root().removeChildren();
    });
    display.press({400, 100});
    display.release({400, 100});
    EXPECT_EQ(targetAt({400, 100}), "nothing");
}

TEST_F(PointerTest, ATappedInputFieldTakesWholeCharactersUpToItsLength) {
    // No field has been tapped yet, so this is lost.
    display.type("x");
    display.press({300, 500});
    // The line break is skipped and the limit of 3 counts characters, not bytes, so the last one
    // is dropped.
    display.type("aあ\nいう");
    EXPECT_EQ(room.textField("_field").text(), "aあい");
    display.erase();
    // A press elsewhere ends the typing, so the second erase changes nothing.
    display.press({10, 900});
    display.erase();
    EXPECT_EQ(room.textField("_field").text(), "aあ");
}

// The inner font adds its colour and keeps size 24 from the outer one. The third closing tag has
// nothing to close and vanishes, while the unknown tag and the unfinished one stay as text.
TEST(Markup, ReadsBreaksFontsAndEntitiesAndLeavesTheRestAsText) {
    EXPECT_THAT(
        parseMarkup("a<br><font size='24'>b<font color=\"#ff0000\">&lt;</font></font></font><i> <font"),
        ElementsAre(TextRun{"a\n"}, TextRun{"b", 24}, TextRun{"<", 24, Color::rgb(0xff0000)},
                    TextRun{"<i> <font"}));
}

}  // namespace
}  // namespace pellimo

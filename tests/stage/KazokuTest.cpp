#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "platform/puppet/Puppet.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

constexpr int kGrandpaSteppingAside = 5;
constexpr int kPigeonFlying = 6;
constexpr int kBoyBlowing = 8;

constexpr int kTissue = 2;

/// A retry of the family photo, played by hand.
struct Photo {
    Photo() : game(&player.enterStage("KAZOKU", true)) {
        player.waitForScene<GameScene>();
        stage = dynamic_cast<ComicStage*>(game->stage());
        waitForPlayer();
    }

    void waitForPlayer() {
        player.waitFor("the family to wait", [&] { return game->isIdle() && stage->isIdle(); });
    }
    MovieClip& clip(std::string_view name) const { return stage->clip(name); }
    void tap(std::string_view hitArea) {
        player.tap(clip(hitArea));
        player.runFrames(2);
    }
    /// Grandpa is tapped, and the tissue box behind him when his clip has come to that frame.
    void tapTissueOn(int frame) {
        tap("_gchanHitAreaMC");
        player.waitFor("grandpa's frame", [&] { return clip("_gchanTapMC").currentFrame() >= frame; });
        player.tap(stage->localToGlobal(kTissueBox));
        player.runFrames(2);
    }
    /// Its popup is closed as soon as it can be, and the tissue drawn from the bar at once, so that the
    /// player sees it carried over that point of the scene as it is let go.
    void giveTissueAt(Point where) {
        player.waitFor("the tissue's popup", [&] { return player.reachable("okBtn") != nullptr; });
        player.tap(*player.reachable("okBtn"));
        player.waitFor("the tissue in the bar", [&] { return game->isBarUp() && game->slotOf(kTissue); });
        const Point grip = player.pointOn(*game->slotOf(kTissue)).value();
        player.drag(grip, stage->localToGlobal(where) + Player::kFingerBelowItem);
        player.runFrames();
    }
    /// The clock that says "not yet" is up beside that point.
    bool saysNotYetBy(Point where) const {
        const MovieClip& clock = clip("_notYetMC");
        return clock.visible() && std::abs(clock.x() - where.x) < 100 && std::abs(clock.y() - where.y) < 100;
    }

    /// The middle of the box on the bench behind grandpa.
    static constexpr Point kTissueBox{100, 510};

    Player player;
    GameScene* game;
    ComicStage* stage = nullptr;
};

// Grandpa, tapped, steps off the tissue box and back on. The box can be taken all the while it is clear
// of him, from the frame on which he is off it to the end of his clip; a tap on it while he still stands
// in front of it says "not yet" rather than nothing.
TEST(StageKazoku, TheTissueIsTakenAllTheWhileItIsClearOfGrandpa) {
    const struct {
        int frame;
        bool taken;
    } taps[] = {{3, false}, {8, true}, {50, true}, {92, true}};
    for (const auto& each : taps) {
        SCOPED_TRACE("on grandpa's frame " + std::to_string(each.frame));
        Photo play;
        play.tapTissueOn(each.frame);
        EXPECT_EQ(!play.clip("_tissueMC").visible(), each.taken);
        if (!each.taken) {
            EXPECT_TRUE(play.saysNotYetBy(Photo::kTissueBox));
        }
    }
}

// The tissue goes to the boy wherever the player lays it on him, face, hair and ears included, and also
// when it is laid on him the moment its popup has gone: grandpa, who has nothing to stand aside for any
// more, is back at once.
TEST(StageKazoku, TheTissueIsTakenOnTheBoyWhereverHeIsDrawn) {
    const struct {
        const char* where;
        Point point;
    } onTheBoy[] = {
        {"his face", {398, 500}},
        {"the top of his hair", {398, 436}},
        {"his ear", {328, 504}},
        {"his shoes", {410, 662}},
    };
    for (const auto& each : onTheBoy) {
        SCOPED_TRACE(each.where);
        Photo play;
        play.tapTissueOn(8);
        play.giveTissueAt(each.point);
        EXPECT_EQ(play.game->slotOf(kTissue), nullptr) << "the tissue went back to the bar";
        EXPECT_TRUE(play.clip("_hiClearMC").visible());
    }
}

// The mother looks up at the ladybug on her head, and the father sideways at the pigeon on his shoulder,
// for as long as they are there. Once it has gone, he or she turns to watch it go, and then faces the
// camera, for good: a look round that comes back every few seconds would say that it is still there. The
// head turns smoothly all the way, with no jump.
TEST(StageKazoku, TheMotherAndTheFatherFaceTheCameraOnceTheBugAndTheBirdAreGone) {
    const struct {
        const char* who;
        const char* idle;
        const char* tap;
    } people[] = {{"the mother", "_motherFirstMC", "_mushiHitAreaMC"},
                  {"the father", "_fatherFirstMC", "_hatoHitAreaMC"}};
    for (const auto& each : people) {
        SCOPED_TRACE(each.who);
        Photo play;
        const Puppet* puppet = nullptr;
        for (const auto& child : play.clip(each.idle).children()) {
            if (auto* found = dynamic_cast<const Puppet*>(child.get())) puppet = found;
        }
        ASSERT_NE(puppet, nullptr);
        const auto head = [&] {
            const Pose pose = puppet->pose();
            return std::pair{pose(Joint::Nod), pose(Joint::Turn)};
        };
        play.player.runFrames(48);
        EXPECT_GT(std::abs(head().second) + std::abs(head().first), 0.3) << "unbothered by it";

        play.tap(each.tap);
        play.waitForPlayer();
        auto last = head();
        double biggestStep = 0;
        int turnedAwayFrames = 0;
        for (int frame = 0; frame < 10 * 24; ++frame) {
            play.player.runFrames();
            const auto now = head();
            biggestStep =
                std::max({biggestStep, std::abs(now.first - last.first), std::abs(now.second - last.second)});
            if (frame >= 48 && std::abs(now.first) + std::abs(now.second) > 0.1) ++turnedAwayFrames;
            last = now;
        }
        EXPECT_LT(biggestStep, 0.2);
        EXPECT_EQ(turnedAwayFrames, 0) << "still looking round for it";
    }
}

int shown(const ComicStage& stage, std::initializer_list<const char*> names) {
    int count = 0;
    for (const char* name : names) count += stage.clip(name).visible();
    return count;
}

// The photo is taken only while everyone waits for it. Whenever one of them is busy (grandpa stepping aside,
// the pigeon flying off, the boy blowing his nose) a press of the start button is refused and the button
// stays; taken there, the photo would begin with the boy both blowing his nose and spoiling it, or with two
// grandpas. Each person is on show once in every frame up to the end.
TEST(StageKazoku, TheStartIsTakenOnlyWhileNobodyIsBusy) {
    Player player;
    std::set<int> refusedIn;
    std::map<int, int> framesIn;
    std::vector<std::string> doubled;
    auto press = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        auto& stage = dynamic_cast<ComicStage&>(*game->stage());
        if (shown(stage, {"_hiFirstMC", "_hiClearMC", "_hiBadMC"}) > 1) doubled.push_back("the boy");
        if (shown(stage, {"_gchanFirstMC", "_gchanClearMC", "_gchanTapMC", "_gchanBadMC"}) > 1)
            doubled.push_back("grandpa");
        const int step = stage.step();
        if (step != kGrandpaSteppingAside && step != kPigeonFlying && step != kBoyBlowing) return;
        // Pressed a frame after the step began, the press meets a busy stage, not a fresh one.
        if (++framesIn[step] != 2 || !refusedIn.insert(step).second) return;
        EXPECT_FALSE(stage.goToStartGame()) << "in step " << step;
        EXPECT_TRUE(stage.clip("startBtn").visible());
    });

    RouteRunner(player).run(routeIn(R"(
stage KAZOKU
tap _mushiHitAreaMC
tap _usagiHitAreaMC
drop 1 _maHitAreaMC
tap _gchanHitAreaMC
until _gchanTapMC label tissue
tap! _tissueHitAreaMC
drop 2 _hiHitAreaMC
tap _hatoHitAreaMC
tap _gchanKaoHitAreaMC
start
expect CLEAR 6
)"));
    EXPECT_EQ(refusedIn, (std::set{kGrandpaSteppingAside, kPigeonFlying, kBoyBlowing}));
    EXPECT_TRUE(doubled.empty()) << "two of " << doubled.front();
}

// The start button works from the first frame, while the stage's title still covers the family. The photo
// then waits for the title to go: nobody spoils it and the countdown does not begin where it cannot be seen.
TEST(StageKazoku, AStartPressedUnderTheTitleWaitsForTheFamilyToBeSeen) {
    Player player;
    bool countedDown = false;
    std::vector<std::string> early;
    auto watch = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        auto& stage = dynamic_cast<ComicStage&>(*game->stage());
        const bool counting = stage.clip("_countdownMC").visible();
        countedDown = countedDown || counting;
        if (stage.titleCallEnd || !early.empty()) return;
        for (const char* name : {"_countdownMC", "_hiBadMC", "_gchanBadMC", "_photoMC"}) {
            if (stage.clip(name).visible()) early.push_back(name);
        }
    });
    RouteRunner(player).run(routeIn("stage KAZOKU\nstart!\nexpect BAD\n"));
    EXPECT_TRUE(countedDown);
    EXPECT_TRUE(early.empty()) << early.front() << " under the title";
}

}  // namespace
}  // namespace pellimo

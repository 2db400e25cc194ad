// What must hold along every route of tests/routes, whichever stage it is in.

#include <gmock/gmock.h>

#include <set>

#include "frame/Main.h"
#include "frame/Tables.h"
#include "game/GameScene.h"
#include "platform/timeline/ClipDefinition.h"
#include "playtest/RouteRunner.h"
#include "sound/SoundTable.h"
#include "stage/ComicStage.h"
#include "stage/StageRegistry.h"

namespace pellimo {
namespace {

/// Effects, by the names of their recordings.
using Effects = std::multiset<std::string>;

// Looks an effect up by its table name and gives the name of its recording, which is what the
// speaker's log holds. An unknown effect yields a phrase instead of an error, so a cue that names
// one is never matched and ends up reported as unplayed.
std::string recordingOf(std::string_view effect) {
    const auto table = effectTable();
    const auto entry = std::ranges::find(table, effect, &SoundEntry::name);
    return entry == table.end() ? "an effect that does not exist" : std::string(entry->libraryName());
}

// Both the recording and the position must match one table entry. A sound taken up again partway,
// at a position where no entry starts, therefore does not count as a new effect.
bool isEffectFromItsStart(const PlayedSound& sound) {
    return std::ranges::any_of(effectTable(), [&](const SoundEntry& entry) {
        return entry.libraryName() == sound.name && entry.start == sound.position;
    });
}

// Several entries may share a recording; one that plays it more than once is enough.
bool repeats(const std::string& recording) {
    return std::ranges::any_of(effectTable(), [&](const SoundEntry& entry) {
        return entry.libraryName() == recording && entry.plays > 1;
    });
}

/// A player who keeps an ear on the speaker.
class Listener : public Player {
public:
    /// Those that have begun since the last call, apart from the clicks of buttons.
    Effects newEffects() {
        Effects effects;
        // The cursor is a member, so each call consumes what it reads: two readers of the same
        // listener would take effects from each other. The multiset keeps duplicates, which lets
        // callers spot an effect begun twice.
        for (const auto& played = host().speaker().played(); heard_ < played.size(); ++heard_) {
            if (isEffectFromItsStart(played[heard_])) effects.insert(played[heard_].name);
        }
        effects.erase(recordingOf("SE_BUTTON"));
        return effects;
    }

    // Rewinds to the start of the log and leaves the cursor at its end, so a repeated call gives
    // the full list again, while a following newEffects reports just what begins later.
    Effects allEffects() {
        heard_ = 0;
        return newEffects();
    }

    // Null outside the game scene, and also while the scene has no stage or one of another type,
    // so callers can poll it in any frame.
    const ComicStage* stage() const {
        const GameScene* game = scene<GameScene>();
        return game ? dynamic_cast<ComicStage*>(game->stage()) : nullptr;
    }

private:
    std::size_t heard_ = 0;
};

/// For each cue label in a stage's art, with the path of its clip: whether it has been heard.
using CueLedger = std::map<std::string, bool>;

// Walks the clip tree as it stands in this frame. The effects passed in must be those of the same
// frame, because a cue counts as heard only if its clip is on the label's frame while all its
// sounds begin.
void noteCues(const ComicStage& stage, const MovieClip& clip, const std::string& path, const Effects& begun,
              CueLedger& cues) {
    const auto hasBegun = [&](std::string_view effect) { return begun.contains(recordingOf(effect)); };
    for (const auto& [frame, label] : clip.definition().labels) {
        if (!stage.knowsCue(label)) continue;
        // Indexing creates the entry as false on first sight, so a cue that is met but never
        // sounds still shows up in the ledger. Or-ing keeps an earlier true when the clip moves
        // on.
        cues[path + ' ' + label] |=
            clip.currentFrame() == frame && std::ranges::all_of(stage.soundsOf(label), hasBegun);
    }
    for (const auto& child : clip.children()) {
        if (const MovieClip* inner = child->asClip())
            noteCues(stage, *inner, path + '.' + inner->name(), begun, cues);
    }
}

class AlongEveryRoute : public testing::TestWithParam<std::string_view> {};

TEST_P(AlongEveryRoute, EachCueSoundsOnceAndEachEndingIsHeardWithNoLoopLeftRunning) {
    // Shared by all routes of the stage: a cue has to be heard on one of them, not on each.
    CueLedger cues;
    for (const Route& route : routesOf(GetParam())) {
        SCOPED_TRACE("the route at line " + std::to_string(route.lines.front().number));
        Listener player;
        Effects before, sinceLastAction;
        const auto actions = player.acted.connect([&](Point) { sinceLastAction.clear(); });
        {
            const auto frames = player.afterFrame.connect([&] {
                const Effects now = player.newEffects();
                // Two frames are weighed together. An effect begun twice in this frame, or once in
                // this frame and once in the one before, adds up to 2 and fails; a repeat two
                // frames later passes.
                for (const std::string& name : now)
                    EXPECT_EQ(now.count(name) + before.count(name), 1) << name;
                if (const ComicStage* stage = player.stage()) noteCues(*stage, *stage, "", now, cues);
                sinceLastAction.insert(now.begin(), now.end());
                before = now;
            });
            RouteRunner(player).run(route);
        }
        EXPECT_THAT(sinceLastAction, testing::Not(testing::IsEmpty()));
        // A last line such as "expect CLEAR 5" makes the route a good one, which must sound the
        // clear effect exactly once; any other ending must not sound it at all.
        const bool good = route.lines.back().arguments.front().starts_with("CLEAR");
        EXPECT_EQ(player.allEffects().count(recordingOf("SE_CLEAR")), good ? 1 : 0);
        // A one-shot effect may still be ringing out here; just the recordings that some entry
        // repeats are refused.
        for (const std::string& sound : player.host().speaker().playing())
            EXPECT_FALSE(repeats(sound)) << sound;
    }
    for (const auto& [cue, heard] : cues) EXPECT_TRUE(heard) << "no route plays " << cue;
}

/// Opens a popup and closes it again, as often as a finger can, for as long as a sequence runs.
class Interrupter {
public:
    struct Habit {
        const char* opener;
        const char* closer;
        /// A tap takes two frames, so it takes two players to hit every frame.
        bool late;
    };

    Interrupter(Listener& player, Habit habit) : player_(player), habit_(habit) {}

    void sitThroughSequence() {
        // Drops what began earlier, so that the first check in runFrame sees the effects of its
        // own frame and not a backlog in which separate plays would look like a repeat.
        player_.newEffects();
        // Shifts the taps by one frame: the first press falls in the sequence's first frame for
        // one habit and in its second for the late one.
        if (habit_.late && sequenceRuns()) runFrame();
        for (int count = 0; sequenceRuns(); ++count) {
            // Counts attempts, including those that found no closer, so a sequence that never gets
            // on cannot loop for ever.
            if (count == kMostPauses) throw PlayFailure("the sequence hangs");
            pause();
        }
    }

    int pauses = 0;

private:
    static constexpr int kMostPauses = 1000;
    /// A popup has opened, or closed, within so many frames.
    static constexpr int kPopupFrames = 30;

    const GameScene& game() const { return *player_.scene<GameScene>(); }
    bool sequenceRuns() const {
        // The stage is tested first because game() dereferences the scene, which a non-null stage
        // proves to be there.
        return player_.stage() && game().isIdle() && game().endTag() == EndTag::None &&
               !player_.stage()->isIdle();
    }

    void pause() {
        tap(game().clip(habit_.opener));
        runWhileCovered();
        // The end of the play or an item may have come first.
        const DisplayObject* closer =
            game().endTag() == EndTag::None ? player_.reachable(habit_.closer) : nullptr;
        if (!closer) return;
        tap(*closer);
        runWhileCovered();
        ++pauses;
    }

    void runWhileCovered() {
        // Stops as soon as the game is idle, so a tap that opened nothing costs no extra frames;
        // the limit ends the wait when a popup stays up.
        for (int frames = 0; frames < kPopupFrames && !game().isIdle(); ++frames) runFrame();
    }

    void tap(const DisplayObject& button) {
        // The point is taken once, so press and release land on the same spot even if the button
        // moves in between.
        const Point point = button.stageBounds().centre();
        player_.host().press(point);
        runFrame();
        player_.host().release(point);
        runFrame();
    }

    /// A cue that is read again after a pause begins in the very frame in which it is resumed.
    void runFrame() {
        player_.host().runFrames();
        const Effects now = player_.newEffects();
        for (const std::string& name : now) {
            if (now.count(name) > 1) throw PlayFailure(name + " is repeated");
        }
    }

    Listener& player_;
    Habit habit_;
};

bool opensPopupsItself(const Route& route) {
    return std::ranges::any_of(route.lines, [](const Route::Line& line) { return line.verb == "press"; });
}

TEST_P(AlongEveryRoute, APauseAtAnyMomentOfASequenceRepeatsNothingAndLosesNothing) {
    // The menu comes up after a frame's step and the camera before it.
    const Interrupter::Habit habits[] = {{"headerMC.menuBtn", "closeBtn", false},
                                         {"headerMC.menuBtn", "closeBtn", true},
                                         {"_cameraBtn", "_closeBtn", false},
                                         {"_cameraBtn", "_closeBtn", true}};
    for (const Route& route : routesOf(GetParam())) {
        if (opensPopupsItself(route)) continue;
        Listener undisturbed;
        RouteRunner(undisturbed).run(route);
        for (const Interrupter::Habit& habit : habits) {
            SCOPED_TRACE("the route at line " + std::to_string(route.lines.front().number) + ", " +
                         habit.opener);
            Listener player;
            Interrupter interrupter(player, habit);
            RouteRunner runner(player);
            bool patient = false;
            const auto lines = runner.lineBegun.connect([&](const Route::Line& line) {
                // Lines to be done at once, and those that wait for a moment, must not be delayed
                // by pauses. A "drop" line is first preceded by sitting through the running
                // sequence, an "until" line is not.
                patient = !line.atOnce && line.verb != "stage" && line.verb != "wait" && line.verb != "until";
            });
            const auto frames = player.beforeFrame.connect([&] {
                if (patient) interrupter.sitThroughSequence();
            });
            ASSERT_NO_THROW(runner.run(route));
            // Without a completed pause the comparison below would pass while testing nothing.
            EXPECT_GT(interrupter.pauses, 0);
            const Effects heard = player.allEffects();
            // Compares presence, not counts: repeats within a frame have already made runFrame
            // throw.
            for (const std::string& name : undisturbed.allEffects())
                EXPECT_TRUE(heard.contains(name)) << name;
        }
    }
}

TEST(EveryRoute, EveryStageIsBuiltAndTogetherTheRoutesWinEveryStickerOfTheGame) {
    Player player;
    const Tables& tables = *player.main()._tables;
    int won = 0;
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo) {
        const std::string& tag = tables.getStageTag(stageNo);
        EXPECT_EQ(std::ranges::count(StageRegistry::tags(), tag), 1) << tag << " is played by one class";
        std::set<int> stickers;
        // The first stage's sticker comes with the tutorial, which routes skip and the journey test plays.
        if (stageNo == 1) stickers.insert(1);
        for (const Route& route : routesOf(tag)) {
            const Route::Line& expect = route.lines.back();
            ASSERT_EQ(expect.verb, "expect") << route.title();
            // Argument 0 is the ending and the rest are sticker numbers within the stage: "expect
            // CLEAR 5" adds 5. The set lets several routes win the same sticker.
            for (std::size_t local = 1; local < expect.arguments.size(); ++local)
                stickers.insert(std::stoi(expect.arguments[local]));
        }
        std::set<int> all;
        for (int local = 1; local <= tables.getStickerNum(stageNo); ++local) all.insert(local);
        // Equality fails both for a sticker no route wins and for a number beyond the stage's own
        // count.
        EXPECT_EQ(stickers, all) << tag;
        won += int(stickers.size());
    }
    EXPECT_EQ(won, tables.getStickerMax());
    // The fixed total also catches a change in the tables that keeps them consistent with each
    // other, so it has to be updated along with them.
    EXPECT_EQ(won, 125);
}

// Gives each stage its own test, named by its tag; GoogleTest needs such names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stage, AlongEveryRoute, testing::ValuesIn(StageRegistry::tags()),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace pellimo

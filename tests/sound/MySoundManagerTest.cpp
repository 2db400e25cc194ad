/*
 * Runs the sound manager on a headless host whose speaker records each sound it starts, with its
 * position and volume. The fixture registers a few tracks and effects; the tests then play, fade,
 * mute and pause them and compare what is playing and what was started. Fades advance only when
 * sound_loop() is called, so volumes() calls it after each frame. The suspended flag is shared
 * with the engine by reference, and a test suspends the game by setting it.
 */
#include "sound/MySoundManager.h"

#include <gmock/gmock.h>

#include <set>

#include "host/headless/HeadlessHost.h"

namespace pellimo {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using testing::UnorderedElementsAre;

class SoundEngine : public testing::Test {
protected:
    SoundEngine() {
        engine.addBGM_loop({.name = "BGM_MAIN", .volume = 0.5, .start = 28, .plays = 100});
        engine.addBGM_loop({.name = "BGM_COOK"});
        engine.addSE({.name = "SE_BUTTON", .volume = 4});
        engine.addSE({.name = "SE_MIZU", .start = 10, .plays = 3});
        engine.addSE({.name = "SE_NYAN"});
        engine.addSE({.name = "second cat", .source = "SE_NYAN"});
    }

    const PlayedSound& last() const { return host.speaker().played().back(); }
    std::vector<std::string> playing() const { return host.speaker().playing(); }

    /// Each volume that the latest sound takes on during the next two seconds.
    std::vector<double> volumes() {
        // Begins with the current volume and adds a value only when it changes, so a steady sound
        // yields a single entry. At least one sound must have been played, because last() reads
        // the end of the list.
        std::vector<double> seen{last().volume};
        for (int frame = 0; frame < 48; ++frame) {
            host.runFrames();
            engine.sound_loop();
            if (last().volume != seen.back()) seen.push_back(last().volume);
        }
        return seen;
    }
    static auto near(std::vector<double> expected) { return Pointwise(DoubleNear(1e-9), expected); }

    HeadlessHost host;
    bool suspended = false;
    // Declared last because it is built from the host and the flag above, and so is destroyed
    // before them.
    MySoundManager engine{host.audio(), host.clock(), suspended};
};

TEST_F(SoundEngine, EachNameHasOneChannel) {
    // Repeating SE_NYAN restarts it on its own channel, while "second cat" plays the same source
    // on another, which leaves two in the list.
    for (const char* name : {"", "unknown", "SE_NYAN", "SE_NYAN", "second cat", "SE_BUTTON"})
        engine.playSE(name);
    // The registered volume of 4 is capped at 2.5.
    EXPECT_EQ(last().volume, 2.5);
    for (const char* name : {"BGM_COOK", "BGM_MAIN", "BGM_MAIN", "unknown"}) engine.playBGM(name);
    EXPECT_THAT(playing(), UnorderedElementsAre("SE_NYAN", "SE_NYAN", "SE_BUTTON", "BGM_MAIN"));
    // Four effects were started, the restart included, and two tracks. Asking again for the track
    // that is playing starts nothing, and an unknown name does not stop it.
    EXPECT_EQ(host.speaker().played().size(), 6u);
}

TEST_F(SoundEngine, RepeatsFromTheStartPositionAsOftenAsRegistered) {
    engine.playSE("SE_MIZU");
    host.advance(60'000);
    EXPECT_EQ(host.speaker().played().size(), 3u);
    EXPECT_EQ(last().position, 10);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundEngine, ATrackWithALoopPointPlaysItsIntroOnce) {
    engine.addBGM_loop({.name = "BGM_HERO", .start = 28, .loopStart = 5000, .plays = 2});
    engine.playBGM("BGM_HERO");
    EXPECT_EQ(last().position, 28);
    // The first run began at 28; the repeat begins at the loop point instead.
    host.advance(600'000);
    EXPECT_EQ(last().position, 5000);
}

TEST_F(SoundEngine, AFullCacheStopsTheEffectStartedLongestAgo) {
    engine.cacheSEMax = 2;
    for (const char* name : {"SE_MIZU", "SE_NYAN", "SE_MIZU", "SE_BUTTON"}) {
        // Gives each effect a start time of its own, so that the oldest is well defined. The third
        // call restarts SE_MIZU, which makes SE_NYAN the one to go when SE_BUTTON needs room.
        host.advance(1);
        engine.playSE(name);
    }
    EXPECT_THAT(playing(), UnorderedElementsAre("SE_MIZU", "SE_BUTTON"));
    // Stopping an effect frees its place, so SE_NYAN can return without pushing out SE_MIZU.
    engine.stopSE("SE_BUTTON");
    engine.playSE("SE_NYAN");
    EXPECT_THAT(playing(), UnorderedElementsAre("SE_MIZU", "SE_NYAN"));
}

TEST_F(SoundEngine, FadesInStepsAndForgetsTheTrackThatFadedOut) {
    engine.playFadeBGM("BGM_MAIN", 500);
    // A step takes 100 ms: 500 ms give five steps of 0.1 up to the registered 0.5, and the 400 ms
    // fade-out below gives four of 0.125.
    EXPECT_THAT(volumes(), near({0, 0.1, 0.2, 0.3, 0.4, 0.5}));
    engine.stopFadeBGM(400);
    // Asking for the track while it fades out does not rescue it. Only after it has ended does the
    // same call start it anew at full volume.
    engine.playBGM("BGM_MAIN");
    EXPECT_THAT(volumes(), near({0.5, 0.375, 0.25, 0.125}));
    EXPECT_THAT(playing(), IsEmpty());
    engine.playBGM("BGM_MAIN");
    EXPECT_THAT(volumes(), near({0.5}));
}

TEST_F(SoundEngine, AFadeTooShortForAStepEndsAtOnce) {
    // At 99 ms not even one step fits, so the volume goes from 0 to 0.5 in one go, even with a
    // pause and resume in between.
    engine.playFadeBGM("BGM_MAIN", 99);
    engine.chudanBGM();
    engine.rePlayBGM();
    EXPECT_THAT(volumes(), near({0, 0.5}));
    engine.stopFadeBGM(0);
    EXPECT_THAT(volumes(), near({0.5}));
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundEngine, MutedSoundsPlayOnUnheard) {
    engine.volOffBGM();
    engine.playFadeBGM("BGM_MAIN", 500);
    // The fade runs to its end unheard during these two seconds, so unmuting finds the full volume
    // at once.
    EXPECT_THAT(volumes(), near({0}));
    engine.volOnBGM();
    EXPECT_THAT(volumes(), near({0.5}));

    engine.volOffSE();
    // Muting the effects must leave the music alone. After the next call last() is the effect,
    // which starts at 0.
    EXPECT_EQ(last().volume, 0.5);
    engine.playSE("SE_MIZU");
    EXPECT_THAT(volumes(), near({0}));
}

TEST_F(SoundEngine, ASuspendPausesAndRefusesTheRestAndAFadeGoesOnAfterIt) {
    engine.playFadeBGM("BGM_MAIN", 500);
    // Enough for one fade step, to 0.1, and for the position to move from 28 to 178, where the
    // resume must pick up.
    host.advance(150);
    engine.sound_loop();
    suspended = true;
    engine.chudanBGM();
    // Each of these calls must be ignored while suspended. Had the stop or the mute taken effect,
    // the track would not come back audible below.
    engine.playSE("SE_NYAN");
    engine.playBGM("BGM_COOK");
    engine.stopBGM();
    engine.volOffBGM();
    engine.rePlayBGM();
    EXPECT_THAT(playing(), IsEmpty());

    suspended = false;
    engine.rePlayBGM();
    EXPECT_THAT(playing(), ElementsAre("BGM_MAIN"));
    EXPECT_EQ(last().position, 178);
    EXPECT_THAT(volumes(), near({0.1, 0.2, 0.3, 0.4, 0.5}));
}

TEST_F(SoundEngine, APausedEffectSurvivesASecondPauseButNotARelease) {
    engine.playSE("SE_MIZU");
    engine.chudanSEAll();
    // The second pause finds nothing playing and must not overwrite what the first one remembered.
    engine.chudanSEAll();
    engine.rePlaySEAll();
    engine.no_play_del_all();
    EXPECT_THAT(playing(), ElementsAre("SE_MIZU"));

    engine.chudanSEAll();
    // Drops effects that are paused, so the resume has nothing to bring back. The same call above
    // left the playing one alone.
    engine.no_play_del_all();
    engine.rePlaySEAll();
    EXPECT_THAT(playing(), IsEmpty());
}

/// As when a popup plays a button's sound over a stage whose effects it has paused.
TEST_F(SoundEngine, AnEffectStartedAfreshDuringAPauseIsNotSentBackByTheResume) {
    engine.playSE("SE_MIZU");
    host.advance(40);
    engine.chudanSEAll();
    // The first start was paused at 50, which is 10 plus 40. This one begins again at 10 and
    // reaches 40 after 30 ms, so the old position must be forgotten.
    engine.playSE("SE_MIZU");
    host.advance(30);
    const std::size_t plays = host.speaker().played().size();
    engine.rePlaySEAll();
    EXPECT_EQ(host.speaker().played().size(), plays);
    EXPECT_THAT(playing(), ElementsAre("SE_MIZU"));

    engine.chudanSEAll();
    engine.rePlaySEAll();
    EXPECT_EQ(last().position, 40) << "paused and resumed where the fresh start had got to";
}

TEST_F(SoundEngine, TheLibraryHasASoundForEveryNameInTheTable) {
    // One set serves both tables, so an effect and a track may not share a name either.
    std::set<std::string_view> names;
    for (const auto table : {effectTable(), musicTable()}) {
        for (const SoundEntry& entry : table) {
            EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
            const auto sound = host.audio().load(entry.libraryName());
            // Starting at or beyond the end would leave nothing to play, so the length must exceed
            // the start position.
            EXPECT_TRUE(sound && sound->length() > entry.start) << entry.name;
        }
    }
}

}  // namespace
}  // namespace pellimo

/*
 * Plays sounds on a headless host, whose clock moves only by advance, and checks channel
 * positions, completions and the speaker's record to the millisecond. A sound comes either from a
 * file in the install folder or from define, which takes just a name and a length. The channel
 * returned by play owns the sound, so the tests keep it for as long as it should be heard.
 */
#include <gmock/gmock.h>

#include "host/SoundFile.h"
#include "host/headless/HeadlessHost.h"

namespace pellimo {
namespace {

TEST(ClockedAudio, AChannelFollowsTheClockAndCompletesOnceAtTheEndOfItsFile) {
    const TemporaryFolder install;
    // Half a second of samples, so the sound lasts 500 ms.
    writeSoundFile(install.path() / "sounds/SE_DOOR.flac", std::vector<float>(kTestSampleRate / 2));
    HeadlessHost host({.installFolder = install.path()});
    EXPECT_EQ(host.audio().load("SE_WINDOW"), nullptr);

    std::vector<Milliseconds> completions;
    // Playing starts at 100, so 400 ms remain. The completion therefore comes at 400 on the clock,
    // in the middle of the second advance, and the position rests at 500.
    const auto channel =
        host.audio().load("SE_DOOR")->play(100, 1, [&] { completions.push_back(host.clock().sinceStart()); });
    host.advance(150);
    EXPECT_EQ(channel->position(), 250);
    host.advance(1000);
    EXPECT_THAT(completions, testing::ElementsAre(400));
    EXPECT_EQ(channel->position(), 500);
    EXPECT_EQ(host.speaker().played().at(0).state, PlayedSound::State::Complete);
}

TEST(ClockedAudio, StoppedAndDroppedChannelsFallSilentAndNeverComplete) {
    HeadlessHost host;
    host.audio().define("tone", 500);
    const auto play = [&] { return host.audio().load("tone")->play(0, 1, [] { ADD_FAILURE(); }); };
    // One channel for each way to end early: stop, dropping the pointer, and stopAll. A stopped
    // channel keeps its last position.
    auto stopped = play(), dropped = play(), swept = play();
    host.advance(100);
    stopped->stop();
    dropped.reset();
    EXPECT_THAT(host.speaker().playing(), testing::SizeIs(1));
    host.advance(100);
    host.audio().stopAll();
    // Long enough for the 500 ms tones to have ended, so a completion still pending would show up
    // as a failure.
    host.advance(1000);
    EXPECT_EQ(stopped->position(), 100);
    EXPECT_EQ(swept->position(), 200);
    EXPECT_THAT(host.speaker().playing(), testing::IsEmpty());
}

TEST(ClockedAudio, ACompletionMayReplaceItsOwnChannelEvenWhenAllAreTaken) {
    HeadlessHost host;
    host.audio().define("long", 9000);
    host.audio().define("loop", 100);
    std::unique_ptr<SoundChannel> looping;
    int passes = 0;
    // The new channel is requested while looping still holds the finished one, so that one must
    // have given up its place before its completion is called. The assignment then destroys the
    // channel whose completion is running.
    const std::function<void()> again = [&] {
        looping = host.audio().load("loop")->play(0, 1, again);
        ++passes;
    };
    again();
    // Takes the places that are left, until play returns null. At 9000 ms these sounds outlast the
    // test.
    std::vector<std::unique_ptr<SoundChannel>> others;
    while (auto channel = host.audio().load("long")->play(0, 1, {})) others.push_back(std::move(channel));
    EXPECT_EQ(others.size(), ClockedAudio::kChannelCount - 1);
    host.advance(1000);
    // One pass from the direct call and one at each of 100, 200 and so on up to 1000.
    EXPECT_EQ(passes, 11);
}

}  // namespace
}  // namespace pellimo

/*
 * Runs the mixer on an OpenAL loopback device, which renders into memory on request, and checks
 * the samples that come out. The fixture's record writes a sound file of silence and then a
 * constant level, so one sample tells the volume and whether anything plays. Its listen then
 * alternates feeding the mixer with rendering a short step. Time passes for the mixer only inside
 * listen.
 */
#include "host/desktop/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "host/SoundFile.h"
#include "host/headless/TemporaryFolder.h"

namespace pellimo {
namespace {

constexpr int kStep = 20;
constexpr double kTolerance = 0.001;

// Counts samples of one channel; a stereo buffer needs twice as many.
std::size_t samplesIn(double milliseconds) {
    return std::size_t(milliseconds * kTestSampleRate / 1000);
}

/// Listens to the mixer through OpenAL's loopback device.
class MixerTest : public testing::Test {
protected:
    // The mixer is an optional because its context has to be current before it is built. The
    // destructor goes the other way round: mixer, context, device.
    MixerTest() {
        alcMakeContextCurrent(context);
        mixer.emplace();
    }
    ~MixerTest() override {
        mixer.reset();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    /// Silence for `silence` milliseconds, then a steady level of 0.125.
    Recording record(double length, double silence) {
        std::vector<float> samples(samplesIn(length), 0.125f);
        std::fill_n(samples.begin(), samplesIn(silence), 0.0f);
        writeSoundFile(folder.path() / "sound.flac", samples);
        return {"sound", folder.path() / "sound.flac", length};
    }

    /// What comes out in the next so many milliseconds, left and right interleaved.
    std::vector<float> listen(int milliseconds) {
        // The time should be a multiple of kStep, as the loop always renders whole steps: with 50
        // ms the third step would write past the end of the buffer.
        std::vector<float> heard(2 * samplesIn(milliseconds));
        for (int time = 0; time < milliseconds; time += kStep) {
            mixer->feed();
            // The size is in frames, while the index counts single floats, hence the factor of 2
            // there.
            alcRenderSamplesSOFT(device, &heard[2 * samplesIn(time)], ALCsizei(samplesIn(kStep)));
        }
        return heard;
    }

    static constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         kTestSampleRate,
                                         0};
    TemporaryFolder folder;
    // The context below is created from this device, so the two must stay in this order.
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    ALCcontext* context = alcCreateContext(device, kFormat);
    std::optional<Mixer> mixer;
};

TEST_F(MixerTest, PlaysFromAPositionAtVolumesAboveOneUntilStopped) {
    // Starting at 500 skips the silence, so the level is heard at once: 0.125 * 4 = 0.5, and later
    // 0.125 * 0.5 = 0.0625. The last sample is compared, when a change of volume has settled.
    mixer->start(1, record(3000, 500), 500, 4);
    EXPECT_NEAR(listen(40).back(), 0.5, kTolerance);
    mixer->setVolume(1, 0.5);
    EXPECT_NEAR(listen(1000).back(), 0.0625, kTolerance);
    mixer->stop(1);
    EXPECT_NEAR(listen(40).back(), 0, kTolerance);
    EXPECT_TRUE(mixer->idle());
}

TEST_F(MixerTest, MusicThatIsRestartedALittleLateLoopsWithoutGapOrOverlap) {
    const Recording music = record(Mixer::kMusicLength, 1000);
    mixer->start(1, music, 9000, 1);
    listen(1000);
    // After playOut a stop no longer cuts the sound off, so it goes on through the 40 ms until the
    // restart.
    mixer->playOut(1);
    mixer->stop(1);
    listen(2 * kStep);
    mixer->start(2, music, 9000, 1);
    // A gap would bring the lowest sample down to 0, and two copies at once would bring the
    // highest up to 0.25.
    const auto [lowest, highest] = std::ranges::minmax(listen(1000));
    EXPECT_NEAR(lowest, 0.125, kTolerance);
    EXPECT_NEAR(highest, 0.125, kTolerance);

    // Without a restart the sound must come to an end by itself within the next 200 ms.
    mixer->playOut(2);
    listen(200);
    EXPECT_TRUE(mixer->idle());
}

}  // namespace
}  // namespace pellimo

/*
 * Plays recordings through OpenAL by streaming them from disk in short pieces. `start` sets up a
 * stream, and `feed`, which has to be called regularly, takes back played buffers, refills them,
 * starts the source and drops streams that have been heard to the end. A stream belongs to an id
 * until `playOut` takes that away; it then runs on unowned, out of reach of `stop`, and a new
 * start of the same file can take it over.
 */
#include "host/desktop/Mixer.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sndfile.hh>
#include <utility>
#include <vector>

namespace pellimo {
namespace {

// Five full buffers hold 625 ms of sound, about the longest that `feed` may stay away.
constexpr double kBufferLength = 125;
constexpr std::size_t kBufferCount = 5;
/// OpenAL stops at 1 unless it is told otherwise.
constexpr float kLargestGain = 16;

}  // namespace

/// One OpenAL source, and the file that keeps its queue of buffers filled.
class Mixer::Stream {
public:
    Stream(const Recording& recording, double position) : path(recording.file), file_(path.c_str()) {
        alGenSources(1, &source_);
        alGenBuffers(ALsizei(buffers_.size()), buffers_.data());
        spare_.assign(buffers_.begin(), buffers_.end());
        alSourcef(source_, AL_MAX_GAIN, kLargestGain);
        // Left and right go to the speakers as recorded, not as places in a room.
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // Nothing is queued for a file that cannot be read, so the first `feed` reports the stream
        // as over and it is removed.
        if (file_.error()) return;
        seek(position);
        // Recordings of at least `kMusicLength` begin with silence, two zero samples a frame,
        // which takes one of the five buffers.
        if (recording.length >= kMusicLength) queue(std::vector<float>(2 * framesIn(kMusicLeadIn)));
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() {
        // The source goes first, as OpenAL refuses to delete buffers that are still attached to
        // one.
        alDeleteSources(1, &source_);
        alDeleteBuffers(ALsizei(buffers_.size()), buffers_.data());
    }

    void setVolume(double volume) {
        alSourcef(source_, AL_GAIN, std::clamp(float(volume), 0.0f, kLargestGain));
    }
    /// At the end of the file the stream goes on from this position, once.
    void repeatFrom(double position) { repeatFrom_ = position; }

    /// False when everything has been heard.
    bool feed() {
        // Asked first: a source that runs dry after this is restarted by the next call, and repeats nothing.
        const bool playing = query(AL_SOURCE_STATE) == AL_PLAYING;
        for (int played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
        }
        if (!playing) alSourceRewind(source_);
        while (!spare_.empty()) {
            const std::vector<float> samples = decode();
            // At the end of the file buffers stay spare, while those queued before play on.
            if (samples.empty()) break;
            queue(samples);
        }
        if (query(AL_BUFFERS_QUEUED) == 0) return false;
        // This is also the first start: a new stream is silent until it has been fed.
        if (!playing) alSourcePlay(source_);
        return true;
    }

    const std::filesystem::path path;
    /// None once it plays out.
    std::optional<Id> owner;

private:
    sf_count_t framesIn(double milliseconds) const {
        return std::llround(milliseconds * file_.samplerate() / 1000);
    }
    void seek(double position) { file_.seek(std::min(framesIn(position), file_.frames()), SEEK_SET); }

    int query(ALenum what) const {
        ALint value = 0;
        alGetSourcei(source_, what, &value);
        return value;
    }

    /// The next piece in stereo; empty at the end.
    std::vector<float> decode() {
        std::vector<float> stereo = readStereo();
        if (stereo.empty() && repeatFrom_) {
            // The position is used up here, so the jump happens once. The new piece follows the
            // last one in the same queue, without a gap.
            seek(*std::exchange(repeatFrom_, std::nullopt));
            stereo = readStereo();
        }
        return stereo;
    }

    std::vector<float> readStereo() {
        if (file_.error()) return {};
        const int channels = file_.channels();
        std::vector<float> samples(framesIn(kBufferLength) * channels);
        const sf_count_t frames = file_.readf(samples.data(), framesIn(kBufferLength));
        std::vector<float> stereo(2 * frames);
        for (sf_count_t frame = 0; frame < frames; ++frame) {
            stereo[2 * frame] = samples[frame * channels];
            // For mono, `channels > 1` adds 0 and both sides get the same sample; of more than two
            // channels the first two are kept.
            stereo[2 * frame + 1] = samples[frame * channels + (channels > 1)];
        }
        return stereo;
    }

    void queue(const std::vector<float>& stereo) {
        const ALuint buffer = spare_.back();
        spare_.pop_back();
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, stereo.data(), ALsizei(stereo.size() * sizeof(float)),
                     file_.samplerate());
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    SndfileHandle file_;
    ALuint source_ = 0;
    std::array<ALuint, kBufferCount> buffers_{};
    std::vector<ALuint> spare_;
    std::optional<double> repeatFrom_;
};

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

void Mixer::start(Id id, const Recording& recording, double position, double volume) {
    // Say 7 is playing out and 8 starts the same file at 0: 8 takes over the stream, whose rest is
    // heard to the end before the file goes on from 0. The new volume applies to that rest too.
    const auto ending = std::ranges::find_if(
        streams_, [&](const Stream& stream) { return !stream.owner && stream.path == recording.file; });
    const bool joins = ending != streams_.end();
    Stream& stream = joins ? *ending : streams_.emplace_back(recording, position);
    if (joins) stream.repeatFrom(position);
    stream.owner = id;
    stream.setVolume(volume);
}

void Mixer::setVolume(Id id, double volume) {
    if (Stream* stream = find(id)) stream->setVolume(volume);
}

void Mixer::stop(Id id) {
    // A stream that plays out has no owner, so it matches no id and is not cut off.
    streams_.remove_if([id](const Stream& stream) { return stream.owner == id; });
}

void Mixer::playOut(Id id) {
    if (Stream* stream = find(id)) stream->owner.reset();
}

void Mixer::feed() {
    streams_.remove_if([](Stream& stream) { return !stream.feed(); });
}

Mixer::Stream* Mixer::find(Id id) {
    const auto found = std::ranges::find(streams_, std::optional(id), &Stream::owner);
    return found == streams_.end() ? nullptr : &*found;
}

}  // namespace pellimo

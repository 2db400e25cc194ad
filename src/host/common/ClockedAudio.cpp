/*
 * Plays recordings on channels that take their position from the clock and their end from a timer,
 * while a Voice makes the sound. Loading a name finds or measures its recording and wraps a copy
 * in a LoadedSound, whose play starts a Channel. A channel is listed in playing_ from its
 * construction until it stops, and that list limits how many play at once. The ClockedAudio must
 * outlive its sounds and channels, which refer back to it.
 */
#include "host/common/ClockedAudio.h"

#include <algorithm>
#include <cmath>
#include <sndfile.hh>

namespace pellimo {

class ClockedAudio::Channel final : public SoundChannel {
public:
    Channel(ClockedAudio& audio, const Recording& recording, double position, double volume,
            std::function<void()> onComplete)
        : audio_(audio),
          length_(recording.length),
          position_(std::clamp(position, 0.0, length_)),
          startedAt_(audio.clock_.sinceStart()),
          voice_(audio.speaker_.start(recording, position_, volume)) {
        // At least a millisecond, or a sound that is restarted at its end would stop the clock.
        const Milliseconds remaining = std::max<Milliseconds>(1, std::llround(length_ - position_));
        end_ = audio.timers_.after(remaining, [this, onComplete = std::move(onComplete)] {
            // The channel is finished before the callback runs, so its place is already free for a
            // sound that the callback starts.
            complete();
            if (onComplete) onComplete();
        });
        audio.playing_.push_back(this);
    }
    ~Channel() override { stop(); }

    double position() const override {
        if (!voice_) return position_;
        // Started at 200 in a sound of 1000, it is at 500 after 300 ms, and at 1000 after 900 ms.
        return std::min(length_, position_ + double(audio_.clock_.sinceStart() - startedAt_));
    }

    void setVolume(double volume) override {
        if (voice_) voice_->setVolume(volume);
    }

    void stop() override {
        if (!voice_) return;
        // Read while the voice still exists, since position() returns the old start without one. A
        // second stop returns above, so the destructor may follow a stop.
        position_ = position();
        voice_.reset();
        end_.reset();
        std::erase(audio_.playing_, this);
    }

private:
    void complete() {
        voice_->playOut();
        stop();
        // The timer runs in whole milliseconds: for a length of 1000.4 it fires after 1000, and
        // stop() would leave the position there.
        position_ = length_;
    }

    ClockedAudio& audio_;
    double length_;
    /// Where it started while it plays, and where it ended afterwards.
    double position_;
    Milliseconds startedAt_;
    std::unique_ptr<Voice> voice_;
    Subscription end_;
};

class ClockedAudio::LoadedSound final : public Sound {
public:
    LoadedSound(ClockedAudio& audio, Recording recording) : audio_(audio), recording_(std::move(recording)) {}

    double length() const override { return recording_.length; }

    std::unique_ptr<SoundChannel> play(double position, double volume,
                                       std::function<void()> onComplete) override {
        if (audio_.playing_.size() >= kChannelCount) return nullptr;
        return std::make_unique<Channel>(audio_, recording_, position, volume, std::move(onComplete));
    }

private:
    ClockedAudio& audio_;
    Recording recording_;
};

std::shared_ptr<Sound> ClockedAudio::load(std::string_view libraryName) {
    auto known = recordings_.find(libraryName);
    if (known == recordings_.end()) {
        auto recording = measure(libraryName);
        if (!recording) return nullptr;
        known = recordings_.emplace(libraryName, std::move(*recording)).first;
    }
    return std::make_shared<LoadedSound>(*this, known->second);
}

// Each stop takes its channel off the list, which would upset an iterator but brings this loop to
// its end.
void ClockedAudio::stopAll() {
    while (!playing_.empty()) playing_.back()->stop();
}

std::optional<Recording> ClockedAudio::measure(std::string_view name) const {
    for (const char* extension : {".flac", ".ogg"}) {
        // The extension is appended and replaces nothing, so a dot in the name does no harm.
        const std::filesystem::path file = (folder_ / name) += extension;
        const SndfileHandle sound(file.c_str());
        if (!sound.error())
            return Recording{std::string(name), file, 1000.0 * sound.frames() / sound.samplerate()};
    }
    return std::nullopt;
}

}  // namespace pellimo

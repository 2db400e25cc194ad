/*
 * Adds an entry to a list for each sound started and hands out a voice that keeps its entry up to
 * date. Entries are never removed, so the list is the whole history.
 */
#include "host/headless/RecordingSpeaker.h"

namespace pellimo {

class RecordingSpeaker::RecordedVoice final : public Voice {
public:
    // Must be made right after its entry is added. It keeps an index, because a growing vector
    // moves its entries.
    explicit RecordedVoice(std::vector<PlayedSound>& played) : played_(played), index_(played.size() - 1) {}
    ~RecordedVoice() override {
        // A sound that was left to play out stays complete when its voice goes.
        if (entry().state == PlayedSound::State::Playing) entry().state = PlayedSound::State::Stopped;
    }

    void setVolume(double volume) override { entry().volume = volume; }
    void playOut() override { entry().state = PlayedSound::State::Complete; }

private:
    PlayedSound& entry() { return played_[index_]; }

    std::vector<PlayedSound>& played_;
    std::size_t index_;
};

std::unique_ptr<Voice> RecordingSpeaker::start(const Recording& recording, double position, double volume) {
    played_.push_back({recording.name, clock_.sinceStart(), position, volume});
    return std::make_unique<RecordedVoice>(played_);
}

std::vector<std::string> RecordingSpeaker::playing() const {
    std::vector<std::string> names;
    for (const PlayedSound& sound : played_) {
        // Passing time ends no sound here; one counts as playing until its voice is destroyed or
        // told to play out.
        if (sound.state == PlayedSound::State::Playing) names.push_back(sound.name);
    }
    return names;
}

}  // namespace pellimo

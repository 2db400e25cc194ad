#pragma once

#include <string_view>
#include <vector>

#include "host/common/Speaker.h"
#include "platform/Clock.h"

namespace pellimo {

struct PlayedSound {
    enum class State { Playing, Stopped, Complete };

    /// The library name.
    std::string name;
    /// When it began, on the clock's `sinceStart` scale, and from where in the sound.
    Milliseconds time = 0;
    double position = 0;
    /// As last set.
    double volume = 1;
    State state = State::Playing;
};

/// A speaker that writes down what would be heard.
class RecordingSpeaker final : public Speaker {
public:
    explicit RecordingSpeaker(const Clock& clock) : clock_(clock) {}

    std::unique_ptr<Voice> start(const Recording& recording, double position, double volume) override;

    /// Every playback so far, the oldest first.
    const std::vector<PlayedSound>& played() const { return played_; }
    /// The library names of those that sound now.
    std::vector<std::string> playing() const;

private:
    class RecordedVoice;

    const Clock& clock_;
    std::vector<PlayedSound> played_;
};

}  // namespace pellimo

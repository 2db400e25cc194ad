#pragma once

#include <map>
#include <optional>
#include <vector>

#include "host/common/Speaker.h"
#include "platform/Audio.h"
#include "platform/Timers.h"

namespace pellimo {

/// Sound channels whose positions and completions follow the clock and not the sound card, so the game
/// plays the same with a speaker, without one and on a virtual clock.
class ClockedAudio final : public Audio {
public:
    static constexpr std::size_t kChannelCount = 32;

    /// `folder` has one .ogg or .flac file for each library name.
    ClockedAudio(const Clock& clock, Timers& timers, Speaker& speaker, std::filesystem::path folder)
        : clock_(clock), timers_(timers), speaker_(speaker), folder_(std::move(folder)) {}

    std::shared_ptr<Sound> load(std::string_view libraryName) override;
    void stopAll() override;
    void useAmbientMode() override { ambient_ = true; }

    bool ambient() const { return ambient_; }
    /// Gives the library a silent sound of this many milliseconds, in place of any file of that name.
    void define(const std::string& name, double length) { recordings_[name] = {name, {}, length}; }

private:
    class Channel;
    class LoadedSound;

    std::optional<Recording> measure(std::string_view name) const;

    const Clock& clock_;
    Timers& timers_;
    Speaker& speaker_;
    std::filesystem::path folder_;
    std::map<std::string, Recording, std::less<>> recordings_;
    std::vector<Channel*> playing_;
    bool ambient_ = false;
};

}  // namespace pellimo

#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace pellimo {

/// One playback of a sound. Destroying the channel stops it and cancels its completion.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    /// Milliseconds from the beginning of the sound; it stands still once stopped or complete.
    virtual double position() const = 0;
    /// 1 is the sound as recorded; more amplifies.
    virtual void setVolume(double volume) = 0;
    /// Stops without completing.
    virtual void stop() = 0;
};

/// A library sound, held ready to play for as long as it or one of its channels exists.
class Sound {
public:
    virtual ~Sound() = default;

    /// In milliseconds.
    virtual double length() const = 0;
    /// Plays once, from `position` milliseconds. `onComplete` comes between frames, never inside this
    /// call, and may destroy the channel. Null when the device has no channel left.
    virtual std::unique_ptr<SoundChannel> play(double position, double volume,
                                               std::function<void()> onComplete) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Null when the library has no such sound.
    virtual std::shared_ptr<Sound> load(std::string_view libraryName) = 0;
    /// Stops every channel; none of them completes.
    virtual void stopAll() = 0;
    /// Mixes with other apps' sound and obeys the silent switch, on devices that have one.
    virtual void useAmbientMode() = 0;
};

}  // namespace pellimo

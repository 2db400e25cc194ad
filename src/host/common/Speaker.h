#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace pellimo {

/// A sound of the library.
struct Recording {
    std::string name;
    std::filesystem::path file;
    /// In milliseconds.
    double length = 0;
};

/// One playback on a speaker. Destroying it cuts the sound off.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setVolume(double volume) = 0;
    /// The clock says that the sound is over: what has not been heard yet is no longer cut off.
    virtual void playOut() = 0;
};

/// Where sound goes. It only obeys: nothing that the game can see depends on it.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Never null. `position` is in milliseconds.
    virtual std::unique_ptr<Voice> start(const Recording& recording, double position, double volume) = 0;
};

}  // namespace pellimo

#pragma once

#include "host/art/ArtLibrary.h"
#include "host/common/ClockedAudio.h"
#include "host/common/Finger.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/display/Display.h"

namespace pellimo {

class Renderer;

/// The simulated phone: all of the platform that is the same on every host. A host lends it a clock,
/// files, a network and a speaker, and decides when frames run and when the screen is painted.
///
/// Over the app's display lies the *system layer*, where the phone shows things of its own, such as web
/// views and dialogs. It has the app's stage coordinates and keeps running while the app is suspended.
class Phone {
public:
    /// What differs between hosts. It must outlive the phone.
    struct Hardware {
        const Clock& clock;
        Timers& timers;
        Files& files;
        Http& http;
        System& system;
        Speaker& speaker;
    };

    Phone(Hardware hardware, Settings settings, const std::filesystem::path& artFolder, std::uint64_t seed);

    Platform& platform() { return platform_; }
    Display& display() { return display_; }
    Display& systemLayer();
    ArtLibrary& library() { return library_; }
    ClockedAudio& audio() { return audio_; }
    Finger& finger() { return finger_; }
    /// The layer whose input field gets what is typed, or null.
    Display* keyboardOwner();

    /// Something hides the app, or no longer does. The app is deactivated by the first such thing and
    /// activated when the last has gone, so that restoring the window does not wake it under a video.
    void leaveFront();
    void returnToFront();

    /// How often the host should call `runFrame`, a second. It is never 0.
    double frameRate() const;
    /// Fires the timers that are due, then runs a frame of the app, unless its frame rate is 0, and one
    /// of the system layer.
    void runFrame();
    /// Both layers; `matrix` leads from screen pixels to wherever the list will be painted.
    DrawList draw(const Matrix& matrix);
    /// Brings the renderer's image up to date, `scale` pixels to one of the screen's, and returns what
    /// changed.
    std::vector<Rect> paint(Renderer& renderer, double scale);

private:
    const Clock& clock_;
    int hidingCount_ = 0;
    Settings settings_;
    Random random_;
    Timers& timers_;
    ClockedAudio audio_;
    ArtLibrary library_;
    Display systemLayer_;
    // The game hangs under this display and uses everything above while it dies: add new parts there.
    Display display_;
    Finger finger_;
    Platform platform_;
};

}  // namespace pellimo

#pragma once

#include "host/common/CurlHttp.h"
#include "host/common/DiskFiles.h"
#include "host/common/Phone.h"
#include "host/desktop/DesktopOptions.h"
#include "host/desktop/DesktopSystem.h"
#include "host/desktop/FolderLock.h"
#include "host/desktop/OpenAlSpeaker.h"
#include "host/desktop/QuitSignals.h"
#include "host/desktop/RealClock.h"
#include "host/desktop/Window.h"
#include "host/renderer/Renderer.h"
#include "host/standin/StandInServer.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_WindowEvent;

namespace pellimo {

/// The phone in a desktop window, with the mouse for a finger. Minimising the window sends the app to the
/// background. Between frames, timers and events it sleeps.
class DesktopHost {
public:
    /// Throws, with one line that says why, when the game cannot run.
    explicit DesktopHost(const DesktopOptions& options);

    Platform& platform() { return phone_.platform(); }
    Phone& phone() { return phone_; }

    /// Runs until the app exits, the window is closed or a signal ends it, and returns the exit code.
    int run();

private:
    Settings withStandIn(Settings settings, const std::filesystem::path& folder);

    void step();
    void runFrame();
    void paint();
    /// Until the next frame, timer or look at the network.
    Milliseconds timeToSleep();
    void waitForEvents();

    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void handle(const SDL_MouseButtonEvent& event);
    void handle(const SDL_KeyboardEvent& event);
    Point stagePoint(int x, int y);
    void liftFinger();
    void type(std::string_view text);
    void followKeyboardFocus();
    void setMinimised(bool minimised);
    void quit();

    // First, so that a mistake in them is reported before a window opens.
    Settings settings_;
    DiskFiles files_;
    FolderLock folderLock_{files_.storageFolder()};
    Window window_;
    QuitSignals quitSignals_;
    RealClock clock_;
    Timers timers_;
    std::optional<StandInServer> standIn_;
    CurlHttp http_;
    DesktopSystem system_;
    OpenAlSpeaker speaker_;
    Phone phone_;
    Renderer renderer_;

    double nextFrameTime_ = 0;
    bool minimised_ = false;
    /// Where the pressed finger is, in stage coordinates.
    std::optional<Point> touch_;
};

}  // namespace pellimo

#pragma once

#include <map>

#include "host/common/Phone.h"
#include "host/headless/FaultyFiles.h"
#include "host/headless/RecordingSpeaker.h"
#include "host/headless/RecordingSystem.h"
#include "host/headless/ScriptedHttp.h"
#include "host/headless/TemporaryFolder.h"
#include "host/headless/VirtualClock.h"
#include "host/renderer/Image.h"

namespace pellimo {

class Renderer;

struct HeadlessOptions {
    DeviceKind device = DeviceKind::Android;
    Size screen = kDefaultScreen;
    std::string language = "ja";
    std::uint64_t seed = 1;
    /// At the start, since 1970-01-01 UTC.
    Milliseconds wallClock = VirtualClock::kDefaultWallClock;
    /// When empty, a temporary folder that goes with the host.
    std::filesystem::path dataFolder = {};
    /// When empty, the program's folder, and "art" in that.
    std::filesystem::path installFolder = {};
    std::filesystem::path artFolder = {};
    /// These replace defaults of the settings file.
    std::map<std::string, std::string> settings = {};
    /// The address of each host that the settings leave empty. To talk to a `StandInServer`, give its
    /// address here and switch `realHttp` on.
    std::string server = "server.test";
    /// Sends every request that no later rule of `http()` answers.
    bool realHttp = false;
    /// Gives the phone what the desktop host has: web views, videos, the share sheet, the dialogs of iOS
    /// and, unless `realHttp` is on, the stand-in server's answers, here without a socket.
    bool standIns = false;
    /// Puts stand-ins or test doubles into `platform().native`, where otherwise nothing is supported.
    std::function<void(Phone&)> equip = {};
};

/// A phone without a window, for tests and tools. Time passes only when it is told to, so the same
/// options and the same calls always give the same run. Nothing is rasterised until `screenshot`.
class HeadlessHost {
public:
    explicit HeadlessHost(const HeadlessOptions& options = {});
    ~HeadlessHost();

    Platform& platform() { return phone_.platform(); }
    Phone& phone() { return phone_; }
    Display& display() { return phone_.display(); }
    Display& systemLayer() { return phone_.systemLayer(); }
    ArtLibrary& library() { return phone_.library(); }
    VirtualClock& clock() { return clock_; }
    FaultyFiles& files() { return files_; }
    ScriptedHttp& http() { return http_; }
    /// Has the opened addresses, the clipboard and the exit code.
    RecordingSystem& system() { return system_; }
    ClockedAudio& audio() { return phone_.audio(); }
    const RecordingSpeaker& speaker() const { return speaker_; }

    /// Lets the time of so many frames pass, with each timer firing at its own moment between them. The
    /// time passes also while the app's frame rate is 0.
    void runFrames(int count = 1);
    /// Lets time pass, with the frames and timers that fall in it.
    void advance(Milliseconds duration);
    /// Runs frames until `done`, which is asked before each; false when `frameLimit` did not suffice.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, int frameLimit = 2400);
    /// The frames that have passed, whether the app ran them or not.
    std::int64_t frameCount() const { return frameCount_; }

    /// In stage coordinates. A release waits until a frame has seen its press.
    void press(Point point) { phone_.finger().press(point); }
    void move(Point point) { phone_.finger().move(point); }
    void release(Point point) { phone_.finger().release(point); }
    /// A press, a frame, a release and another frame.
    void tap(Point point);
    /// A press, `frames` frames on the way, a release and another frame.
    void drag(Point from, Point to, int frames = 4);
    /// To the input field that has the keyboard, if any.
    void type(std::string_view text);
    void erase();

    void activate() { system_.activate.emit(); }
    void deactivate() { system_.deactivate.emit(); }
    void exiting() { system_.exiting.emit(); }

    /// The screen with both layers, `scale` pixels to one of the screen's. It lasts until the next call.
    const Image& screenshot(double scale = 1);

private:
    void answerFromStandInSite(const std::string& address);
    Milliseconds nextFrameTime() const;
    void runTimersUntil(Milliseconds time);

    VirtualClock clock_;
    Timers timers_;
    std::optional<TemporaryFolder> temporaryFolder_;
    FaultyFiles files_;
    RecordingSystem system_;
    RecordingSpeaker speaker_;
    ScriptedHttp http_;
    Phone phone_;
    std::unique_ptr<Renderer> renderer_;
    /// Unrounded, so that 24 frames make exactly a second.
    double lastFrameTime_ = 0;
    std::int64_t frameCount_ = 0;
};

}  // namespace pellimo

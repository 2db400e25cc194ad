/*
 * Runs the phone on one loop that alternates a step and a wait. A step polls the network, fires
 * timers, runs a frame when one is due and matches SDL's text input to the keyboard's owner. The
 * wait sleeps until more of this is due or an event comes, then handles what has queued up. Mouse
 * events become touches in stage coordinates, and `touch_` has a value while the finger is down.
 * Once an exit code is set, the loop ends.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>

#include <random>

#include "host/common/SettingsFile.h"
#include "host/renderer/HeapSettings.h"
#include "host/standin/StandInKits.h"

namespace pellimo {
namespace {

/// SDL cannot wait for sockets, so they are polled while a request is under way.
constexpr Milliseconds kNetworkInterval = 10;
constexpr Milliseconds kMinimisedNetworkInterval = 100;
constexpr Milliseconds kLongestSleep = 60 * 60 * 1000;

Settings settingsFor(const DesktopOptions& options) {
    Settings settings = defaultSettings();
    if (!options.settingsFile.empty()) overrideSettings(settings, options.settingsFile);
    return settings;
}

}  // namespace

// Members are made in the order of the header, not of this list: `standIn_` must come before
// `phone_`, whose settings may start the server.
DesktopHost::DesktopHost(const DesktopOptions& options)
    // The allocator is set before any thread starts.
    : settings_((keepHeapSmall(), settingsFor(options))),
      files_(options.dataFolder, programFolder()),
      window_(options.screen),
      timers_(clock_),
      system_(describeDevice(options.device, options.screen, options.language)),
      phone_({clock_, timers_, files_, http_, system_, speaker_},
             withStandIn(settings_, options.standInFolder), files_.installFolder() / "art",
             std::random_device()()) {
    installStandInKits(phone_);
}

Settings DesktopHost::withStandIn(Settings settings, const std::filesystem::path& folder) {
    if (hasEmptyHost(settings)) {
        fillEmptyHosts(settings, standIn_.emplace(folder).address());
    }
    return settings;
}

int DesktopHost::run() {
    while (!system_.exitCode()) {
        step();
        waitForEvents();
    }
    return *system_.exitCode();
}

void DesktopHost::step() {
    http_.poll();
    // Needed besides the timers in the phone's own frame, as no frame may be due yet and none runs
    // while minimised.
    timers_.runDue();
    if (!minimised_ && !system_.exitCode() && double(clock_.sinceStart()) >= nextFrameTime_) runFrame();
    followKeyboardFocus();
}

void DesktopHost::runFrame() {
    // A frame that is a little late keeps the rhythm. After a stall the rhythm starts anew, without a
    // burst of frames to catch up.
    const double interval = 1000 / phone_.frameRate();
    // At 50 frames a second with a frame due at 100, running it at 105 puts the next at 120, but
    // running it at 500 puts the next at 510.
    nextFrameTime_ = std::max(nextFrameTime_ + interval, double(clock_.sinceStart()) + interval / 2);
    phone_.runFrame();
    paint();
}

void DesktopHost::paint() {
    const std::vector<Rect> changed = phone_.paint(renderer_, window_.letterbox().scale());
    window_.present(renderer_.image(), changed);
}

Milliseconds DesktopHost::timeToSleep() {
    const Milliseconds now = clock_.sinceStart();
    // Rounded up, or the loop would wake before the frame is due and spin: 116.7 wakes at 117.
    Milliseconds wake = minimised_ ? now + kLongestSleep : Milliseconds(std::ceil(nextFrameTime_));
    if (const auto due = timers_.nextDue()) wake = std::min(wake, *due);
    if (http_.busy())
        wake = std::min(wake, now + (minimised_ ? kMinimisedNetworkInterval : kNetworkInterval));
    return std::max<Milliseconds>(wake - now, 0);
}

void DesktopHost::waitForEvents() {
    if (system_.exitCode()) return;
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, int(timeToSleep()))) return;
    do {
        handle(event);
    } while (!system_.exitCode() && SDL_PollEvent(&event));
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return quit();
        case SDL_WINDOWEVENT: return handle(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handle(event.button);
        case SDL_MOUSEMOTION:
            // Without a pressed finger the mouse moves nothing. The point is also kept, for a
            // release that brings no position of its own.
            if (touch_) phone_.finger().move(touch_.emplace(stagePoint(event.motion.x, event.motion.y)));
            return;
        case SDL_KEYDOWN: return handle(event.key);
        case SDL_TEXTINPUT: return type(event.text.text);
    }
}

void DesktopHost::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return setMinimised(false);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return window_.invalidate();
        // Another window may get the end of the drag.
        case SDL_WINDOWEVENT_FOCUS_LOST: return liftFinger();
    }
}

void DesktopHost::handle(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_RELEASED) {
        if (touch_) touch_ = stagePoint(event.x, event.y);
        liftFinger();
    } else if (window_.letterbox().area().contains(window_.pixelAt(event.x, event.y))) {
        // Ends a touch whose release went missing, so that two presses cannot follow each other.
        liftFinger();
        phone_.finger().press(touch_.emplace(stagePoint(event.x, event.y)));
    }
}

void DesktopHost::handle(const SDL_KeyboardEvent& event) {
    Display* owner = phone_.keyboardOwner();
    if (!owner) return;
    if (event.keysym.sym == SDLK_BACKSPACE) owner->erase();
    // Neither key arrives as text input, so both are handled here.
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) owner->type(system_.clipboardText());
}

Point DesktopHost::stagePoint(int x, int y) {
    // Goes from the window to its pixels, to the phone's screen, to the stage. Outside the screen
    // the nearest point counts, so a drag may leave it.
    const Point screen = window_.letterbox().toScreen(window_.pixelAt(x, y));
    return phone_.display().screenMatrix().inverted().apply(screen);
}

void DesktopHost::liftFinger() {
    // Emptying `touch_` makes a second call do nothing.
    if (const auto touch = std::exchange(touch_, std::nullopt)) phone_.finger().release(*touch);
}

void DesktopHost::type(std::string_view text) {
    if (Display* owner = phone_.keyboardOwner()) owner->type(text);
}

void DesktopHost::followKeyboardFocus() {
    // Asked after each step, since a frame or a timer can change the owner without any event.
    const bool wanted = phone_.keyboardOwner();
    if (wanted != bool(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopHost::setMinimised(bool minimised) {
    // Restoring and maximising both lead here; letting only a real change through keeps the
    // phone's count in pairs.
    if (std::exchange(minimised_, minimised) == minimised) return;
    liftFinger();
    window_.invalidate();
    minimised ? phone_.leaveFront() : phone_.returnToFront();
}

void DesktopHost::quit() {
    // The app saves when it leaves the front, not when it ends.
    system_.deactivate.emit();
    system_.exiting.emit();
    // The first exit code stands, so this 0 gives way to one that was set during the signals
    // above.
    system_.exit(0);
}

}  // namespace pellimo

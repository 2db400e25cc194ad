/*
 * Assembles a phone from a virtual clock, scripted network answers and recorders for sound and
 * system calls, then drives it by hand. Frames and timers share one time line: before a frame
 * runs, the clock steps through the timers due up to its moment. Input helpers run frames in
 * between, so that the app sees each stage of a gesture.
 */
#include "host/headless/HeadlessHost.h"

#include <cmath>

#include "host/common/SettingsFile.h"
#include "host/renderer/HeapSettings.h"
#include "host/renderer/Renderer.h"
#include "host/standin/StandInKits.h"
#include "host/standin/StandInSite.h"

namespace pellimo {
namespace {

std::filesystem::path orElse(const std::filesystem::path& path, const std::filesystem::path& fallback) {
    return path.empty() ? fallback : path;
}

Settings settingsFor(const HeadlessOptions& options) {
    Settings settings = defaultSettings();
    for (const auto& [key, value] : options.settings) {
        // A misspelt key stops the run here instead of being ignored.
        if (!settings.has(key)) throw std::logic_error("no setting is called " + key);
        settings.set(key, value);
    }
    // Comes after the overrides, so that a host given there keeps its address.
    fillEmptyHosts(settings, options.server);
    return settings;
}

}  // namespace

// `temporaryFolder_` has to stay declared before `files_`: it is filled while `files_` is
// initialised, and it must outlive it.
HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    // The allocator is set before any thread starts.
    : clock_((keepHeapSmall(), options.wallClock)),
      timers_(clock_),
      files_(options.dataFolder.empty() ? temporaryFolder_.emplace().path() : options.dataFolder,
             orElse(options.installFolder, programFolder())),
      system_(describeDevice(options.device, options.screen, options.language)),
      speaker_(clock_),
      http_(timers_),
      phone_({clock_, timers_, files_, http_, system_, speaker_}, settingsFor(options),
             orElse(options.artFolder, programFolder() / "art"), options.seed) {
    if (options.realHttp) http_.useNetwork();
    if (options.standIns) installStandInKits(phone_);
    if (options.standIns && !options.realHttp) answerFromStandInSite(options.server);
    if (options.equip) options.equip(phone_);
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::answerFromStandInSite(const std::string& address) {
    // The rule shares ownership of the site, which thus lives as long as the rule does.
    const auto site = std::make_shared<Site>(files_.storageFolder() / "standin", address);
    addAllPaths(*site);
    http_.respond(address, [site](const HttpRequest& request) { return askDirectly(*site, request); });
}

void HeadlessHost::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // At 24 frames a second the frames fall on 42, 83 and 125 ms; only the moment is rounded,
        // so no error adds up.
        lastFrameTime_ += 1000 / phone_.frameRate();
        runTimersUntil(std::llround(lastFrameTime_));
        ++frameCount_;
        phone_.runFrame();
    }
}

// From 0 at 24 frames a second, 100 ms run the frames at 42 and 83 and then the timers up to 100.
// The next frame still comes at 125.
void HeadlessHost::advance(Milliseconds duration) {
    const Milliseconds end = clock_.sinceStart() + duration;
    while (nextFrameTime() <= end) runFrames();
    runTimersUntil(end);
}

bool HeadlessHost::runUntil(const std::function<bool()>& done, int frameLimit) {
    // `done` is asked once more after the last allowed frame, so a limit of 0 still asks once.
    for (int frames = 0; !done(); ++frames) {
        if (frames == frameLimit) return false;
        runFrames();
    }
    return true;
}

void HeadlessHost::tap(Point point) {
    press(point);
    runFrames();
    release(point);
    runFrames();
}

void HeadlessHost::drag(Point from, Point to, int frames) {
    press(from);
    runFrames();
    for (int step = 1; step <= frames; ++step) {
        // The last step lands exactly on `to`: four frames from 0 to 100 pass 25, 50, 75 and 100.
        move(from + (to - from) * (double(step) / frames));
        runFrames();
    }
    release(to);
    runFrames();
}

void HeadlessHost::type(std::string_view text) {
    if (Display* owner = phone_.keyboardOwner()) owner->type(text);
}

void HeadlessHost::erase() {
    if (Display* owner = phone_.keyboardOwner()) owner->erase();
}

const Image& HeadlessHost::screenshot(double scale) {
    // Made on first use, so runs without screenshots need no renderer.
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    phone_.paint(*renderer_, scale);
    return renderer_->image();
}

Milliseconds HeadlessHost::nextFrameTime() const {
    // Must round as `runFrames` does, or `advance` could run a frame beyond its end.
    return std::llround(lastFrameTime_ + 1000 / phone_.frameRate());
}

void HeadlessHost::runTimersUntil(Milliseconds time) {
    // The next timer is looked up afresh each round, since one that fires may add others that are
    // due before `time`.
    for (auto due = timers_.nextDue(); due && *due <= time; due = timers_.nextDue()) {
        clock_.advanceTo(*due);
        timers_.runDue();
    }
    clock_.advanceTo(time);
}

}  // namespace pellimo

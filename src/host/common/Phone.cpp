/*
 * Joins the lent hardware and the phone's own parts into one `Platform`, and drives the app's
 * display and the system layer as a pair. A frame fires the due timers, runs the app, then the
 * system layer, and reports to the finger last, when both have had their turn. Drawing keeps that
 * order, so the system layer lies on top.
 */
#include "host/common/Phone.h"

#include <cmath>

#include "host/renderer/Renderer.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace pellimo {

Phone::Phone(Hardware hardware, Settings settings, const std::filesystem::path& artFolder, std::uint64_t seed)
    : clock_(hardware.clock),
      settings_(std::move(settings)),
      random_(seed),
      timers_(hardware.timers),
      audio_(clock_, timers_, hardware.speaker, hardware.files.installFolder() / "sounds"),
      library_(artFolder),
      systemLayer_(hardware.system.device().screen),
      display_(hardware.system.device().screen),
      finger_(clock_, display_, systemLayer_),
      platform_{.display = display_,
                .library = library_,
                .clock = clock_,
                .timers = timers_,
                .random = random_,
                .audio = audio_,
                .files = hardware.files,
                .http = hardware.http,
                .system = hardware.system,
                .settings = settings_} {}

Display& Phone::systemLayer() {
    systemLayer_.fitLike(display_);
    return systemLayer_;
}

Display* Phone::keyboardOwner() {
    if (systemLayer_.wantsKeyboard()) return &systemLayer_;
    return display_.wantsKeyboard() ? &display_ : nullptr;
}

void Phone::leaveFront() {
    // The count lets the reasons nest: minimising under a video takes it to 1, 2, 1 and 0, with
    // one signal at each end. Each call needs its counterpart.
    if (hidingCount_++ == 0) platform_.system.deactivate.emit();
}

void Phone::returnToFront() {
    if (--hidingCount_ == 0) platform_.system.activate.emit();
}

double Phone::frameRate() const {
    return display_.frameRate() > 0 ? display_.frameRate() : Display::kNominalFrameRate;
}

void Phone::runFrame() {
    // Read before the timers run, since one that comes due while they run may not have fired yet.
    const Milliseconds began = clock_.sinceStart();
    timers_.runDue();
    if (display_.frameRate() > 0) display_.runFrame();
    systemLayer().runFrame();
    finger_.frameDone(began);
}

DrawList Phone::draw(const Matrix& matrix) {
    DrawList list;
    display_.draw(list, matrix);
    systemLayer().draw(list, matrix);
    return list;
}

std::vector<Rect> Phone::paint(Renderer& renderer, double scale) {
    const Size screen = display_.screenSize();
    // Rounds as `Letterbox` does, so that the image is as large as the area it goes to.
    renderer.resize(int(std::lround(screen.width * scale)), int(std::lround(screen.height * scale)),
                    scale * display_.screenMatrix().largestScale());
    return renderer.render(draw(Matrix::scaling(scale, scale)));
}

}  // namespace pellimo

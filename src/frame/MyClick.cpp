#include "frame/MyClick.h"

#include <cmath>

#include "platform/Platform.h"
#include "platform/Timers.h"
#include "platform/display/Display.h"

namespace pellimo {
namespace {

constexpr Milliseconds kCallbackDelay = 1;
constexpr double kRestBrightness = 0;

}  // namespace

void MyClick::setPressAndRelease(PointerCallback onPress, PointerCallback onRelease) {
    if (onPress_ || onRelease_) return;
    onPress_ = std::move(onPress);
    onRelease_ = std::move(onRelease);
    listen();
}

void MyClick::setDrag(PointerCallback onDrag) {
    if (onDrag_) return;
    onDrag_ = std::move(onDrag);
    meido_change_ng = true;
    listen();
}

void MyClick::setRollOut(PointerCallback onRollOut) {
    if (onRollOut_) return;
    onRollOut_ = std::move(onRollOut);
    listen();
}

void MyClick::clear() {
    events_.reset();
    stopDragStep();
    down_flg = false;
    onPress_ = onRelease_ = onDrag_ = onRollOut_ = {};
}

void MyClick::listen() {
    if (events_) return;
    events_ = obj->pointer.connect([this](const PointerEvent& event) {
        switch (event.type) {
            case PointerEvent::Type::Press: return press(event);
            case PointerEvent::Type::Release: return release(event);
            case PointerEvent::Type::RollOut: return rollOut(event);
            case PointerEvent::Type::RollOver: return;
        }
    });
}

void MyClick::press(const PointerEvent& event) {
    if (onDrag_) {
        back_e = event;
        if (!dragStep_) dragStep_ = platform_.display.enterFrame.connect([this] { drag(); });
    }
    down_flg = true;
    applyBrightness(meido);
    schedule(onPress_, event);
}

void MyClick::release(const PointerEvent& event) {
    stopDragStep();
    if (!std::exchange(down_flg, false)) return;
    applyBrightness(kRestBrightness);
    schedule(onRelease_, event);
}

void MyClick::rollOut(const PointerEvent& event) {
    stopDragStep();
    if (!std::exchange(down_flg, false) || !(onPress_ || onRelease_)) return;
    applyBrightness(kRestBrightness);
    schedule(onRollOut_, event);
}

void MyClick::drag() {
    if (!obj) return stopDragStep();
    // The press point counts in whole units, so a finger at rest on a fraction is reported too.
    const Point finger = platform_.display.pointerPosition();
    if (finger == Point{std::trunc(back_e.stage.x), std::trunc(back_e.stage.y)}) return;

    PointerEvent event = back_e;
    event.stage = finger;
    if (event.target) event.local = event.target->globalToLocal(finger);
    // A copy, since the callback may drop this record.
    const PointerCallback callback = onDrag_;
    callback(event);
}

void MyClick::schedule(const PointerCallback& callback, const PointerEvent& event) {
    if (!callback || !obj) return;
    platform_.timers.post(kCallbackDelay, obj->lifetime().guard([callback, event] { callback(event); }));
}

void MyClick::applyBrightness(double brightness) {
    if (meido_change_ng || !obj || obj->alpha() == 0) return;
    const auto color = ColorTransform::tint(brightness < 0 ? kBlack : kWhite, std::abs(brightness));
    if (color != obj->colorTransform()) obj->setColorTransform(color);
}

}  // namespace pellimo

/*
 * Turns the pointer events of one display object into callbacks and shows a press by brightness or
 * clip frame. The first registration makes the one subscription that feeds all handlers. They
 * share down_flg: a press sets it, and a release or roll-out clears it through letGo. Drag
 * callbacks run directly from a per-frame step begun by the press, while the others are posted to
 * a timer.
 */
#include "frame/MyClick.h"

#include <cmath>

#include "platform/Platform.h"
#include "platform/Timers.h"
#include "platform/display/Display.h"
#include "platform/display/MovieClip.h"

namespace pellimo {
namespace {

constexpr Milliseconds kCallbackDelay = 1;
constexpr int kRestFrame = 1;
constexpr int kPressedFrame = 2;

}  // namespace

void MyClick::setPressAndRelease(PointerCallback onPress, PointerCallback onRelease, Style style) {
    // Either callback blocks both slots: after a press-only registration, a later release callback
    // is ignored together with its style.
    if (onPress_ || onRelease_) return;
    onPress_ = std::move(onPress);
    onRelease_ = std::move(onRelease);
    style_ = style;
    listen();
}

void MyClick::setDrag(PointerCallback onDrag) {
    if (onDrag_) return;
    onDrag_ = std::move(onDrag);
    // From here on presses no longer tint the object, and clear() does not undo this.
    meido_change_ng = true;
    listen();
}

void MyClick::setRollOut(PointerCallback onRollOut) {
    if (onRollOut_) return;
    onRollOut_ = std::move(onRollOut);
    listen();
}

void MyClick::setRollOver(PointerCallback onRollOver) {
    if (onRollOver_) return;
    onRollOver_ = std::move(onRollOver);
    listen();
}

void MyClick::setRestBrightness(double brightness) {
    defMeido = brightness;
    applyBrightness(defMeido);
}

bool MyClick::underPointer() const {
    const DisplayObject* target = platform_.display.targetAt(platform_.display.pointerPosition());
    return obj && target && (target == obj.get() || target->isBelow(*obj.get()));
}

bool MyClick::letGo() {
    // Only the first call after a press gets past this line, so a release that follows a roll-out
    // is no click.
    if (!std::exchange(down_flg, false)) return false;
    applyBrightness(defMeido);
    showFrame(kRestFrame);
    return true;
}

void MyClick::clear() {
    events_.reset();
    stopDragStep();
    down_flg = false;
    style_ = Style::Plain;
    onPress_ = onRelease_ = onDrag_ = onRollOut_ = onRollOver_ = {};
}

void MyClick::listen() {
    if (events_) return;
    // The handler captures this, so the record must keep its address while subscribed.
    events_ = obj->pointer.connect([this](const PointerEvent& event) {
        switch (event.type) {
            case PointerEvent::Type::Press: return press(event);
            case PointerEvent::Type::Release: return release(event);
            case PointerEvent::Type::RollOut: return rollOut(event);
            case PointerEvent::Type::RollOver: return schedule(onRollOver_, event);
        }
    });
}

void MyClick::press(const PointerEvent& event) {
    if (!clickFlg) return;
    if (onDrag_) {
        back_e = event;
        if (!dragStep_) dragStep_ = platform_.display.enterFrame.connect([this] { drag(); });
    }
    down_flg = true;
    applyBrightness(meido);
    showFrame(kPressedFrame);
    schedule(onPress_, event);
}

void MyClick::release(const PointerEvent& event) {
    stopDragStep();
    // letGo runs before clickFlg is tested, so an object switched off during its press still
    // returns to rest, though without a callback.
    if ((letGo() || style_ == Style::AnyRelease) && clickFlg) schedule(onRelease_, event);
}

void MyClick::rollOut(const PointerEvent& event) {
    stopDragStep();
    if (letGo() && (onPress_ || onRelease_)) schedule(onRollOut_, event);
}

void MyClick::drag() {
    // downCancel clears the press but leaves the step connected; the step then ends here on its
    // next frame.
    if (!obj || !down_flg) return stopDragStep();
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
    // Callback and event are copied into the timer, so a posted call still runs after the record
    // is dropped or cleared, as long as the object lives.
    platform_.timers.post(kCallbackDelay, obj->lifetime().guard([callback, event] { callback(event); }));
}

void MyClick::applyBrightness(double brightness) {
    if (meido_change_ng || !obj || obj->alpha() == 0) return;
    // The sign picks the colour and the size its strength: -0.3 tints 0.3 towards black, 0.3 as
    // much towards white.
    const auto color = ColorTransform::tint(brightness < 0 ? kBlack : kWhite, std::abs(brightness));
    if (color != obj->colorTransform()) obj->setColorTransform(color);
}

void MyClick::showFrame(int frame) {
    // asClip() is not checked here, so TwoFrames may be given to movie clips only, as
    // addEventListener2 does.
    if (style_ == Style::TwoFrames && obj) obj->asClip()->gotoAndStop(frame);
}

}  // namespace pellimo

#pragma once

#include "frame/PointerCallback.h"
#include "platform/display/DisplayObject.h"

namespace pellimo {

struct Platform;

/// The pointer registry's record of one display object: whether it is pressed, and whom to tell.
class MyClick {
public:
    MyClick(Platform& platform, DisplayObject& object, bool keepsBrightness)
        : obj(object), platform_(platform), meido_change_ng(keepsBrightness) {}

    /// Either callback may be empty. Each of the three is ignored when the record has that kind already.
    void setPressAndRelease(PointerCallback onPress, PointerCallback onRelease);
    void setDrag(PointerCallback onDrag);
    void setRollOut(PointerCallback onRollOut);

    bool listening() const { return bool(events_); }
    /// Drops the callbacks; the keys and the brightness stay.
    void clear();
    void stopDragStep() { dragStep_.reset(); }

    const Weak<DisplayObject> obj;
    int key = 0;
    int key_sub = 0;
    /// The brightness while pressed.
    double meido = 0;

private:
    void listen();
    void press(const PointerEvent& event);
    void release(const PointerEvent& event);
    void rollOut(const PointerEvent& event);
    void drag();
    void schedule(const PointerCallback& callback, const PointerEvent& event);
    void applyBrightness(double brightness);

    Platform& platform_;
    bool meido_change_ng;
    bool down_flg = false;
    PointerCallback onPress_;
    PointerCallback onRelease_;
    PointerCallback onDrag_;
    PointerCallback onRollOut_;
    /// The press that began the drag.
    PointerEvent back_e;
    Subscription events_;
    Subscription dragStep_;
};

}  // namespace pellimo

#pragma once

#include "frame/PointerCallback.h"
#include "platform/display/DisplayObject.h"

namespace pellimo {

struct Platform;

/// The pointer registry's record of one display object: whether it is pressed, and whom to tell.
class MyClick {
public:
    /// A `TwoFrames` clip shows its frame 2 while pressed; `AnyRelease` needs no press before it.
    enum class Style { Plain, TwoFrames, AnyRelease };

    MyClick(Platform& platform, DisplayObject& object, bool keepsBrightness)
        : obj(object), platform_(platform), meido_change_ng(keepsBrightness) {}

    /// Either callback may be empty. Each of the four is ignored when the record has that kind already.
    void setPressAndRelease(PointerCallback onPress, PointerCallback onRelease, Style style);
    void setDrag(PointerCallback onDrag);
    void setRollOut(PointerCallback onRollOut);
    void setRollOver(PointerCallback onRollOver);
    void setRestBrightness(double brightness);

    bool pressed() const { return down_flg; }
    bool underPointer() const;
    /// Puts the object back at rest, without a callback; false when it was not pressed.
    bool letGo();

    bool listening() const { return bool(events_); }
    /// Drops the callbacks; the keys, the brightness and the input switch stay.
    void clear();
    void stopDragStep() { dragStep_.reset(); }

    const Weak<DisplayObject> obj;
    int key = 0;
    int key_sub = 0;
    /// The brightness while pressed.
    double meido = 0;
    /// Whether it takes presses and reports releases.
    bool clickFlg = true;

private:
    void listen();
    void press(const PointerEvent& event);
    void release(const PointerEvent& event);
    void rollOut(const PointerEvent& event);
    void drag();
    void schedule(const PointerCallback& callback, const PointerEvent& event);
    void applyBrightness(double brightness);
    void showFrame(int frame);

    Platform& platform_;
    bool meido_change_ng;
    double defMeido = 0;
    bool down_flg = false;
    Style style_ = Style::Plain;
    PointerCallback onPress_;
    PointerCallback onRelease_;
    PointerCallback onDrag_;
    PointerCallback onRollOut_;
    PointerCallback onRollOver_;
    /// The press that began the drag.
    PointerEvent back_e;
    Subscription events_;
    Subscription dragStep_;
};

}  // namespace pellimo

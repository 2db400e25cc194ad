#pragma once

#include <memory>
#include <vector>

#include "frame/PointerCallback.h"

namespace pellimo {

class DisplayObject;
class Main;
class MovieClip;
class MyClick;

/// The one place where the game listens to the pointer. It keeps a record per registered object; events on
/// a descendant reach it too. A registration of a kind that the record already has is ignored.
///
/// Callbacks other than drags run a millisecond after their event, outside its dispatch, so they may change
/// anything. None runs once its object has died, and the record goes with the object.
class MyClickManager {
public:
    explicit MyClickManager(Main& main, double commonDownMeido = 0);
    ~MyClickManager();

    /// A press and a release on the object with no roll-out between.
    void addEventListener(DisplayObject& object, PointerCallback onClick);
    /// The same for a clip that shows its frame 2 while pressed, and frame 1 afterwards.
    void addEventListener2(MovieClip& clip, PointerCallback onClick);
    /// Any release on the object, wherever the press was.
    void addEventListenerUP(DisplayObject& object, PointerCallback onRelease);
    void addEventListenerDown(DisplayObject& object, PointerCallback onPress);
    void addEventListenerDownUp(DisplayObject& object, PointerCallback onPress, PointerCallback onRelease);
    /// Every frame while the object is pressed and the pointer is away from where it came down.
    void addEventListenerMove(DisplayObject& object, PointerCallback onDrag);
    /// The pointer leaves the pressed object, which must have a press or release callback too.
    void addEventListenerOut(DisplayObject& object, PointerCallback onRollOut);
    void addEventListenerOver(DisplayObject& object, PointerCallback onRollOver);

    /// Two numbers to recognise an object by. They are read from the event's target, so the object's
    /// children must not take the pointer; without a record they are 0.
    void setKey(DisplayObject& object, int key);
    void setKeySUB(DisplayObject& object, int key);
    int getKey(const PointerEvent& event) const;
    int getKeySUB(const PointerEvent& event) const;

    /// The brightness while pressed, from -1 (black) to 1 (white).
    void setDownMeido(DisplayObject& object, double brightness);
    /// The brightness at rest, which shows at once.
    void setDefaultMeido(DisplayObject& object, double brightness);

    /// Switched off, a registered object ignores presses and reports no release.
    void setClickFlg(DisplayObject& object, bool enabled);
    bool getClickFlg(const DisplayObject& object) const;
    /// Forgets the object's press; false when there was none.
    bool downCancel(DisplayObject& object);
    /// Whether the object is pressed and still under the pointer.
    bool is_down(const DisplayObject& object) const;
    /// The first object that is pressed and no longer under the pointer, or null.
    DisplayObject* searchUpErrorMC() const;

    /// Drops the object's record.
    void removeEventListener(DisplayObject& object);
    /// Drops the records of everything below `target`; its own loses the callbacks and keeps the keys.
    void removeEventListenerAll(DisplayObject& target);
    /// Ends every drag until its next press.
    void moveTimerStopAll();

    /// Whether the object has a record.
    bool hitCheck(const DisplayObject& object) const { return find(&object) != nullptr; }
    /// The living objects that have a callback, in the order of their registration.
    std::vector<DisplayObject*> listeners() const;

private:
    MyClick* find(const DisplayObject* object) const;
    MyClick& recordOf(DisplayObject& object);
    /// The same, given the common press brightness.
    MyClick& pressableRecordOf(DisplayObject& object);

    Main& main_;
    double commonDownMeido;
    std::vector<std::unique_ptr<MyClick>> myClickArr;
};

}  // namespace pellimo

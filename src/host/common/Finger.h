#pragma once

#include <deque>
#include <optional>

#include "platform/Clock.h"
#include "platform/Geometry.h"

namespace pellimo {

class Display;

/// The one finger on the phone. A touch belongs, from press to release, to the system layer when that
/// has a target under the press, and otherwise to the app.
///
/// The screens take one event a frame and a touchpad tap is shorter than that, so a release is held back
/// until a frame has seen its press. What comes meanwhile waits behind it.
class Finger {
public:
    Finger(const Clock& clock, Display& app, Display& systemLayer)
        : clock_(clock), app_(app), systemLayer_(systemLayer) {}

    /// Points are in stage coordinates.
    void press(Point point) { add({Action::Press, point}); }
    void move(Point point) { add({Action::Move, point}); }
    void release(Point point) { add({Action::Release, point}); }

    /// A frame is over, before which all timers up to `began` had fired.
    void frameDone(Milliseconds began);

private:
    enum class Action { Press, Move, Release };
    struct Event {
        Action action;
        Point point;
    };

    void add(Event event);
    void deliverWaiting();
    void deliver(Event event);

    const Clock& clock_;
    Display& app_;
    Display& systemLayer_;
    /// Null while the finger is up.
    Display* touched_ = nullptr;
    std::deque<Event> waiting_;
    /// When the event was delivered that no frame has seen yet.
    std::optional<Milliseconds> unseenSince_;
};

}  // namespace pellimo

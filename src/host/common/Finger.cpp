#include "host/common/Finger.h"

#include "platform/display/Display.h"

namespace pellimo {

void Finger::frameDone(Milliseconds began) {
    // The game hears of a press a millisecond later, so a frame in the same millisecond has not seen it.
    if (unseenSince_ && *unseenSince_ < began) unseenSince_.reset();
    deliverWaiting();
}

void Finger::add(Event event) {
    waiting_.push_back(event);
    deliverWaiting();
}

void Finger::deliverWaiting() {
    while (!waiting_.empty()) {
        const Event event = waiting_.front();
        if (unseenSince_ && event.action != Action::Move) return;
        waiting_.pop_front();
        deliver(event);
        // In a quick double tap the first release needs a frame of its own as well.
        const bool followed = event.action == Action::Release && !waiting_.empty();
        if (event.action == Action::Press || followed) unseenSince_ = clock_.sinceStart();
    }
}

void Finger::deliver(Event event) {
    if (event.action == Action::Press) {
        if (!touched_) touched_ = systemLayer_.targetAt(event.point) ? &systemLayer_ : &app_;
        touched_->press(event.point);
    } else if (event.action == Action::Move) {
        (touched_ ? *touched_ : app_).move(event.point);
    } else if (Display* display = std::exchange(touched_, nullptr)) {
        display->release(event.point);
    }
}

}  // namespace pellimo

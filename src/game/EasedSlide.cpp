/*
 * Shrinks the distance left by a fixed factor and places the point that far from the end, on the
 * straight line back to the start.
 */
#include "game/EasedSlide.h"

namespace pellimo {

void EasedSlide::start(Point from, Point to) {
    from_ = from;
    to_ = to;
    remaining_ = distance(from, to);
    running_ = true;
}

Point EasedSlide::step() {
    remaining_ *= factor_;
    running_ = remaining_ >= 1;
    // Also keeps a slide of zero length from dividing by zero below.
    if (!running_) return to_;
    return to_ + (from_ - to_) * (remaining_ / distance(from_, to_));
}

}  // namespace pellimo

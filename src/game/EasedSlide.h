#pragma once

#include "platform/Geometry.h"

namespace pellimo {

/// A move that starts fast and creeps into place: each step leaves the same share of the way to go,
/// until less than one unit is left.
class EasedSlide {
public:
    /// `factor` is the share of the remaining distance that a step leaves.
    explicit EasedSlide(double factor) : factor_(factor) {}

    void start(Point from, Point to);
    bool running() const { return running_; }
    /// The next position; the last is exactly the end.
    Point step();

private:
    double factor_;
    Point from_;
    Point to_;
    double remaining_ = 0;
    bool running_ = false;
};

}  // namespace pellimo

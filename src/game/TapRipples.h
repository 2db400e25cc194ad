#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace pellimo {

class Container;
class Main;
class TapMC;

/// Answers each press on the stage with one ripple, where the finger first moves or lets go. The ripples
/// come from a bounded pool.
class TapRipples {
public:
    TapRipples(Main& main, Container& area) : main_(main), area_(area) {}

    void onTapDown() { tapFlg = Trigger::Pressed; }
    void onTapUpOrMove(Point point);
    void tapEffectLoop();

private:
    enum class Trigger { Idle, Pressed, Due };

    /// Null when all are running.
    TapMC* idleRipple();

    Main& main_;
    Container& area_;
    std::vector<TapMC*> TAP_ARR;
    Trigger tapFlg = Trigger::Idle;
    Point tapMCPoint;
};

}  // namespace pellimo

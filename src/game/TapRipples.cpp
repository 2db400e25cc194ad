/*
 * Carries a press from the input calls to the frame loop through one flag: onTapUpOrMove() turns
 * Pressed into Due and tapEffectLoop() spends it on a ripple, so later moves of the same press
 * start nothing.
 */
#include "game/TapRipples.h"

#include "game/TapMC.h"

namespace pellimo {
namespace {

/// The pool's last index.
constexpr std::size_t TAP_MAX = 30;

}  // namespace

void TapRipples::onTapUpOrMove(Point point) {
    tapMCPoint = point;
    if (tapFlg == Trigger::Pressed) tapFlg = Trigger::Due;
}

void TapRipples::tapEffectLoop() {
    if (tapFlg == Trigger::Due) {
        tapFlg = Trigger::Idle;
        if (TapMC* ripple = idleRipple()) {
            ripple->_start();
            ripple->setPosition(tapMCPoint);
        }
    }
    for (TapMC* ripple : TAP_ARR) ripple->_loop();
}

TapMC* TapRipples::idleRipple() {
    for (TapMC* ripple : TAP_ARR) {
        if (!ripple->isStat()) return ripple;
    }
    // TAP_MAX is an index, so the pool may grow to 31 ripples; after that a press goes unanswered
    // until one of them has finished.
    if (TAP_ARR.size() > TAP_MAX) return nullptr;
    return TAP_ARR.emplace_back(&area_.add<TapMC>(main_));
}

}  // namespace pellimo

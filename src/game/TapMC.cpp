/*
 * Grows and fades one ripple clip by a fixed amount on each call of _loop(), with the clip's own
 * visibility as its running flag, so a hidden ripple is one that _start() may use again.
 */
#include "game/TapMC.h"

#include "frame/Main.h"
#include "frame/Tutility.h"

namespace pellimo {
namespace {

constexpr double SCALE_MIN = 0.2;
constexpr double SCALE_MAX = 0.7;
constexpr double ALPHA_MIN = 0;
constexpr double ALPHA_MAX = 1;

}  // namespace

TapMC::TapMC(Main& main) : MovieClip(main.platform.library, "TapMC"), STAT_MAX(main.fps) {
    Tutility::toEnabled(*this, false);
    setVisible(false);
}

void TapMC::_start() {
    statCnt = 0;
    setVisible(true);
    setScale(SCALE_MIN);
    setAlpha(ALPHA_MAX);
}

void TapMC::_loop() {
    if (!isStat()) return;
    if (statCnt == STAT_MAX) {
        setVisible(false);
        return;
    }
    ++statCnt;
    // With 30 steps the scale rises by 0.5 / 30 each time, from 0.2 to 0.7.
    setScale(scaleX() + (SCALE_MAX - SCALE_MIN) / STAT_MAX);
    const double half = STAT_MAX * 0.5;
    if (statCnt >= half) setAlpha(alpha() - (ALPHA_MAX - ALPHA_MIN) / half);
}

}  // namespace pellimo

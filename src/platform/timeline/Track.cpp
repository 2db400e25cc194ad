/*
 * Finds the value of a keyed number at a frame, shaping the way between two keys with a named
 * curve. The curve table is indexed by Easing, so the two have to keep the same order.
 */
#include "platform/timeline/Track.h"

#include <array>
#include <cmath>
#include <numbers>

namespace pellimo {
namespace {

/// Draws back by a tenth before it sets off.
double windup(double t) {
    constexpr double kPull = 1.7;
    // The lowest point is about -0.1, near t = 0.42; "back" runs this in reverse and so overshoots
    // the end by as much.
    return t * t * ((kPull + 1) * t - kPull);
}

/// A fall and two ever smaller hops.
double bounce(double t) {
    constexpr double kLanding = 0.5;
    constexpr double kSecondLanding = 0.82;
    const auto arc = [t](double from, double to, double height) {
        const double share = (t - from) / (to - from);
        // The parabola is 1 at both landings and 1 - height halfway, so the hops dip to 0.8 and
        // 0.95.
        return 1 - 4 * height * share * (1 - share);
    };
    if (t < kLanding) return t * t / (kLanding * kLanding);
    return t < kSecondLanding ? arc(kLanding, kSecondLanding, 0.2) : arc(kSecondLanding, 1, 0.05);
}

double spring(double t) {
    constexpr double kSwings = 2.25;
    // The cubic factor shrinks the swings to nothing, so the curve ends at 1 wherever the cosine
    // stands.
    return 1 - std::pow(1 - t, 3) * std::cos(2 * std::numbers::pi * kSwings * t);
}

struct Curve {
    std::string_view name;
    double (*shape)(double);
};

/// In the order of `Easing`.
constexpr std::array<Curve, 9> kCurves{{
    {"linear", [](double t) { return t; }},
    {"step", [](double t) { return t < 1 ? 0.0 : 1.0; }},
    {"ease-in", [](double t) { return t * t; }},
    {"ease-out", [](double t) { return t * (2 - t); }},
    {"ease", [](double t) { return t * t * (3 - 2 * t); }},
    {"back", [](double t) { return 1 - windup(1 - t); }},
    {"windup", windup},
    {"bounce", bounce},
    {"spring", spring},
}};

}  // namespace

std::optional<Easing> easingNamed(std::string_view name) {
    const auto found = std::ranges::find(kCurves, name, &Curve::name);
    if (found == kCurves.end()) return std::nullopt;
    return Easing(found - kCurves.begin());
}

double ease(Easing easing, double time) {
    return kCurves[std::size_t(easing)].shape(time);
}

double Track::at(double frame) const {
    const auto next =
        std::ranges::upper_bound(keys_, frame, {}, [](const Key& key) { return double(key.frame); });
    if (next == keys_.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys_.end() || frame == last.frame) return last.value;
    // From 0 at frame 10 to 100 at frame 20 with "ease-in", frame 15 gives 25.
    return std::lerp(last.value, next->value,
                     ease(next->easing, (frame - last.frame) / (next->frame - last.frame)));
}

}  // namespace pellimo

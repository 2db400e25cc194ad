/*
 * Moves one child object along a sine wave, computing each state afresh from a frame count, so no
 * error builds up and a restart only has to show time 0.
 */
#include "platform/timeline/Swayer.h"

#include <cmath>
#include <numbers>

namespace pellimo {

Swayer::Swayer(const Sway& sway, std::shared_ptr<DisplayObject> object)
    : sway_(sway), object_(addChild(std::move(object))) {
    showAt(0);
}

void Swayer::advance() {
    showAt(time_ + 1);
}

void Swayer::restart() {
    MovieClip::restart();
    showAt(0);
}

void Swayer::showAt(std::int64_t time) {
    time_ = time;
    const double angle = 2 * std::numbers::pi * (double(time % sway_.period) / sway_.period + sway_.phase);
    const double wave = std::sin(angle);
    object_.setPosition(sway_.offset * wave);
    object_.setRotation(sway_.rotation * wave + sway_.spin * double(time));
    object_.setScale(1 + sway_.scale * wave);
    // An alpha of 0.4 and no phase give 1 at the start and 0.6 at half a period.
    object_.setAlpha(1 - sway_.alpha * (1 - std::cos(angle)) / 2);
}

}  // namespace pellimo

/*
 * Shows a library symbol on the phone's system layer for as long as the object lives, and turns
 * pointer events on its clips into taps. An Interrupted sheet also makes the game leave the front
 * and return to it.
 */
#include "host/standin/kits/SystemSheet.h"

#include "host/common/Phone.h"
#include "platform/Timers.h"

namespace pellimo {
namespace {

constexpr double kPressedScale = 0.94;

}  // namespace

SystemSheet::SystemSheet(Phone& phone, std::string_view symbol, Lifecycle lifecycle)
    : phone_(phone), lifecycle_(lifecycle), art_(std::make_shared<MovieClip>(phone.library(), symbol)) {
    art_->setName(std::string(symbol));
    phone.systemLayer().root().addChild(art_);
    if (lifecycle_ == Lifecycle::Interrupted)
        phone.platform().timers.post(0, [&phone] { phone.leaveFront(); });
}

SystemSheet::~SystemSheet() {
    art_->removeFromParent();
    // Captures the phone and not the sheet, which no longer exists when the timer fires.
    if (lifecycle_ == Lifecycle::Interrupted)
        phone_.platform().timers.post(0, [&phone = phone_] { phone.returnToFront(); });
}

void SystemSheet::onTap(std::string_view button, std::function<void()> action) {
    MovieClip& clip = art_->clip(button);
    buttons_.push_back(
        clip.pointer.connect([this, &clip, action = std::move(action)](const PointerEvent& event) {
            using enum PointerEvent::Type;
            if (event.type == RollOver) return;
            // A tap is a release directly after a press on the same clip. RollOver is skipped
            // above, so it keeps the press; any other event clears it.
            const bool tapped = event.type == Release && pressed_ == &clip;
            pressed_ = event.type == Press ? &clip : nullptr;
            clip.setScale(pressed_ ? kPressedScale : 1);
            // This comes last because the action may destroy the sheet, and pressed_ with it.
            if (tapped) action();
        }));
}

}  // namespace pellimo

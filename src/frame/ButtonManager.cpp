#include "frame/ButtonManager.h"

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "platform/display/Bitmap.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

constexpr Milliseconds kPressGuard = 100;

/// The unseen top child of a button. It takes the pointer and holds the button's state, which therefore
/// ends with the button.
class HitArea final : public Container {
public:
    HitArea(Main& main, Container& button, PointerCallback handler, double pressScale)
        : main_(main),
          button_(button),
          handler_(std::move(handler)),
          effectScale(pressScale),
          stdScaleX(button.scaleX()),
          stdScaleY(button.scaleY()),
          oldTapTime(main.platform.clock.sinceStart()) {
        const double width = button.width();
        const double height = button.height();
        add<Shape>(std::make_shared<Box>(Rect{-width / 2, -height / 2, width, height}));
        setPointerChildren(false);
    }

    static HitArea* of(const Container& button) {
        for (const auto& child : button.children()) {
            if (auto* area = dynamic_cast<HitArea*>(child.get())) return area;
        }
        return nullptr;
    }

    void onDown() {
        const Milliseconds now = main_.platform.clock.sinceStart();
        if (now - oldTapTime < kPressGuard) return;
        oldTapTime = now;
        downTimeSa = 0;
        pressed_ = true;
        scaleButton(effectScale);
    }

    void onUp(const PointerEvent& event) {
        if (!letGo()) return;
        downTimeSa = main_.platform.clock.sinceStart() - oldTapTime;
        // The handler may register the button anew, which is the end of this object.
        SoundMaster& sounds = *main_.soundMaster;
        const std::string releaseSound = sound;
        const PointerCallback handler = handler_;
        handler(event);
        sounds.playSE(releaseSound);
    }

    /// Puts the button back at rest; false when it was not held by an accepted press.
    bool letGo() {
        if (!std::exchange(pressed_, false)) return false;
        scaleButton(1);
        return true;
    }

    std::string sound{ButtonManager::kReleaseSound};
    Milliseconds downTimeSa = 0;

private:
    /// The area keeps its size on screen, or the finger would roll out of a shrinking button.
    void scaleButton(double factor) {
        setScale(1 / factor);
        if (!button_) return;
        button_->setScaleX(stdScaleX * factor);
        button_->setScaleY(stdScaleY * factor);
    }

    Main& main_;
    const Weak<Container> button_;
    const PointerCallback handler_;
    const double effectScale;
    const double stdScaleX;
    const double stdScaleY;
    Milliseconds oldTapTime;
    bool pressed_ = false;
};

}  // namespace

void ButtonManager::addEventListenerDownUp(Container& button, PointerCallback handler, double pressScale,
                                           std::optional<int> key) {
    MyClickManager& clicks = *main_.myClickManager;
    if (HitArea* old = HitArea::of(button)) {
        old->letGo();
        clicks.removeEventListener(*old);
        old->removeFromParent();
    }

    auto& area = button.add<HitArea>(main_, button, std::move(handler), pressScale);
    clicks.addEventListenerDownUp(
        area, [&area] { area.onDown(); }, [&area](const PointerEvent& event) { area.onUp(event); });
    clicks.addEventListenerOut(area, [&area] { area.letGo(); });
    if (key) clicks.setKey(area, *key);
}

void ButtonManager::changeSoundEfect(Container& button, std::string_view soundName) {
    if (HitArea* area = HitArea::of(button)) area->sound = soundName;
}

void ButtonManager::removeEventListenerAll(DisplayObject& target) {
    main_.myClickManager->removeEventListenerAll(target);
}

Milliseconds ButtonManager::getTimeSa(const Container& button) const {
    const HitArea* area = HitArea::of(button);
    return area ? area->downTimeSa : 0;
}

}  // namespace pellimo

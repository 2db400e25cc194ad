#pragma once

#include <optional>
#include <string_view>

#include "frame/PointerCallback.h"
#include "platform/Clock.h"

namespace pellimo {

class Container;
class DisplayObject;
class Main;

/// Turns a clip that is drawn around its origin into a button: it shrinks while pressed, ignores a press
/// within 100 ms of the last one or of its registration, and on release calls its handler and plays a sound.
class ButtonManager {
public:
    /// The press scale of nearly every button.
    static constexpr double kPressScale = 0.9;
    static constexpr std::string_view kReleaseSound = "SE_BUTTON";

    explicit ButtonManager(Main& main) : main_(main) {}

    /// The handler can read `key` with `MyClickManager::getKey`. Registering a button again replaces all
    /// its settings.
    void addEventListenerDownUp(Container& button, PointerCallback handler, double pressScale = 1,
                                std::optional<int> key = std::nullopt);
    /// Sets a registered button's release sound; the empty name makes it silent.
    void changeSoundEfect(Container& button, std::string_view soundName = kReleaseSound);
    /// Every button at or below `target` stops reacting.
    void removeEventListenerAll(DisplayObject& target);
    /// How long the button's last accepted press lasted; 0 while it is held.
    Milliseconds getTimeSa(const Container& button) const;

private:
    Main& main_;
};

}  // namespace pellimo

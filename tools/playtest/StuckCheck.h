#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace pellimo {

class GameScene;
class Player;

/// Tells a game that is busy from one that is stuck, by doing what a patient player would: closing what is in
/// the way, and waiting. Each test throws a `PlayFailure` when that does not help.
class StuckCheck {
public:
    explicit StuckCheck(Player& player) : player_(player) {}

    /// The screen itself must come to take input, or show its result. An advert or a popup does not count,
    /// since either can lie over a screen that is stuck.
    void awaitInput();
    /// The screen's own buttons must lead to another screen, which shows that it also answers its input.
    /// The tutorial has no such button.
    void leaveScreen();

    /// Taps the way out of one advert, sheet or popup, if there is any.
    void clearTheWay();
    bool phoneCoversTheGame() const;
    /// An item is out of its slot, which is right only while the finger is down.
    bool itemIsCarried() const;

private:
    void persist(const std::string& what, const std::function<bool()>& done,
                 const std::function<void()>& attempt);
    bool tapFirstOf(std::span<const std::string_view> paths);
    bool takesInput() const;
    bool popupIsUp() const;
    /// What the stage says of why it cannot go on, if there is a stage and it knows.
    std::string hangReport() const;
    bool stageTakesInput(const GameScene& game) const;

    Player& player_;
};

}  // namespace pellimo

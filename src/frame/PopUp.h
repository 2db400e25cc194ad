#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "platform/display/MovieClip.h"

namespace pellimo {

class Main;

/// A dialog over a screen. It times its opening and closing in steps, can fade, and waits hidden and out
/// of the way while closed. Most popups derive from `DialogPopUp`, which adds the usual buttons and labels.
class PopUp : public MovieClip {
public:
    enum class Stat { STAT_CLOSED, STAT_OPENING, STAT_OPENED, STAT_CLOSING };
    /// When the alpha fades: both ways, on opening, on closing, or never.
    enum class FadeType { FADE_TYPE_ALL, FADE_TYPE_OPEN, FADE_TYPE_CLOSE, FADE_TYPE_CANCEL };
    /// The end of a closing is told by the close callback, not by an event.
    enum class Event { EVENT_OPENING, EVENT_OPENED, EVENT_CLOSING };
    using enum Stat;
    using enum Event;
    using enum FadeType;

    /// The manager calls this once, before it adds the popup to its container.
    virtual void _init() {}
    /// Starts the opening, also when the popup is open already.
    virtual void _open();
    virtual void _close();
    /// Stops every clip below the popup.
    virtual void _remove();
    /// One step of the opening or closing.
    virtual void play_loop();
    /// The manager has put this popup in front, or another one.
    virtual void toSaizenmen() {}
    virtual void call_toHaimen() {}

    bool _isActive() const { return stat == STAT_OPENING || stat == STAT_OPENED; }
    /// While another popup stands over this one, its close button is hidden, so that only one can be pressed.
    void setCovered(bool covered);
    /// Whether a popup inside this one, such as one that it opened, is active.
    bool coversItself() const;
    /// Called at the end of every closing, until it is replaced.
    void setCallBackFunction(std::function<void()> callback) { callBackFunction = std::move(callback); }
    void delateCallBackFunction() { callBackFunction = nullptr; }
    /// Where it stands in its container from the next opening on.
    void setStdPosition(Point position) { stdPos = position; }
    /// Whether the sound effects pause from the end of its opening to the end of its closing.
    void setSeChudan(bool pause) { pausesEffects_ = pause; }

    Signal<Event> events;
    Stat stat = STAT_CLOSED;
    /// The next closing calls no callback.
    bool stickerShareGameSceneFlg = false;

protected:
    /// An instance of the library symbol, closed.
    PopUp(Main& main, std::string_view symbol, double openSec = 1, double closeSec = 1,
          FadeType fadeType = FADE_TYPE_ALL, Point stdPos = {});

    virtual void call_opened();
    virtual void call_closed();

    /// Makes a button that writes `code`, which is not 0, into `btnFlg`.
    void latchButton(Container& button, int code, double pressScale = 0.9);
    /// The code of the button pressed last, once; 0 when there is none.
    int takeButton() { return std::exchange(btnFlg, 0); }

    Main& main;
    int btnFlg = 0;

private:
    bool fadesIn() const { return fadeType == FADE_TYPE_ALL || fadeType == FADE_TYPE_OPEN; }
    bool fadesOut() const { return fadeType == FADE_TYPE_ALL || fadeType == FADE_TYPE_CLOSE; }
    void stepOpening();
    void stepClosing();
    /// A closing popup lets every tap through to what lies beneath.
    void takeTaps(bool taken);

    const double openSec;
    const double closeSec;
    const FadeType fadeType;
    Point stdPos;
    int fadeCnt = 0;
    bool pausesEffects_ = false;
    std::function<void()> callBackFunction;
    bool covered_ = false;
    /// The close buttons that a cover hid.
    std::vector<Weak<DisplayObject>> hiddenByCover_;
};

}  // namespace pellimo

/*
 * Turns a press into an action in two stages: addButton latches each button under a number, and
 * play_loop takes the latched number in an open step and runs the matching action. Opening and
 * closing play labelled stretches of the timeline, which frame scripts bring to a stop.
 */
#include "frame/DialogPopUp.h"

#include <algorithm>

#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/Tutility.h"

namespace pellimo {

DialogPopUp::DialogPopUp(Main& main, std::string_view symbol, DialogStyle style)
    : PopUp(main, symbol, style.seconds, style.closeSeconds, FADE_TYPE_CANCEL), style_(std::move(style)) {
    // By default the clip rests on frame 1, plays on opening until frame 10, and on closing until
    // frame 21.
    for (const int frame : {1, style_.openedFrame, style_.closedFrame})
        addFrameScript(frame, [this] { stop(); });
    if (!style_.closeButton.empty()) {
        addButton(
            clip(style_.closeButton), [this] { _close(); }, style_.closeButtonScale);
    }
}

void DialogPopUp::addButton(Container& button, std::function<void()> action, double pressScale) {
    auto known = std::ranges::find(actions_, &button, &Action::button);
    // The iterator is taken anew because inserting may move the vector's storage.
    if (known == actions_.end()) known = actions_.insert(known, {&button});
    known->run = std::move(action);
    // The third button gets code 3; codes start at 1 because play_loop reads 0 as no press.
    latchButton(button, int(known - actions_.begin()) + 1, pressScale);
}

void DialogPopUp::_open() {
    PopUp::_open();
    if (style_.forgetsPress) btnFlg = 0;
    enableCloseButton(true);
    gotoAndPlay(style_.openLabel);
}

void DialogPopUp::_close() {
    PopUp::_close();
    enableCloseButton(false);
    gotoAndPlay(style_.closeLabel);
}

void DialogPopUp::_remove() {
    PopUp::_remove();
    main.buttonManager->removeEventListenerAll(*this);
}

void DialogPopUp::play_loop() {
    PopUp::play_loop();
    if (stat != STAT_OPENED) return;
    openStep();
    if (const int code = takeButton()) {
        // A copy, since the action may add buttons.
        const auto action = actions_.at(code - 1).run;
        action();
    }
}

void DialogPopUp::enableCloseButton(bool enabled) {
    if (!style_.closeButton.empty()) Tutility::toEnabled(clip(style_.closeButton), enabled);
}

}  // namespace pellimo

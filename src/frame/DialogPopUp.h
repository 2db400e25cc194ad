#pragma once

#include <string>
#include <vector>

#include "frame/PopUp.h"

namespace pellimo {

/// How one dialog differs from the others.
struct DialogStyle {
    /// The path of the button that closes the dialog, such as "_in._closeBtn"; empty for none.
    /// It takes no input from the start of a closing to the next opening.
    std::string closeButton = {};
    double closeButtonScale = 0.9;
    /// The time for opening and, unless that has its own, for closing.
    double seconds = 0.43;
    double closeSeconds = seconds;
    std::string openLabel = "POP_OPEN";
    std::string closeLabel = "POP_CLOSE";
    /// Where the two animations end.
    int openedFrame = 10;
    int closedFrame = 21;
    /// Opening forgets a press made while the dialog was closing.
    bool forgetsPress = false;
};

/// The usual popup: its own timeline shows it coming and going, and while it is open each step carries out
/// the action of the button pressed last.
///
///     LinePop(Main& main) : DialogPopUp(main, "LinePop", {.closeButton = "_in._closeBtn"}) {
///         addButton(clip("_in._addBtn"), [this] { invite(); _close(); });
///     }
class DialogPopUp : public PopUp {
public:
    void _open() override;
    void _close() override;
    /// Also releases every button in the dialog.
    void _remove() override;
    void play_loop() override;

protected:
    DialogPopUp(Main& main, std::string_view symbol, DialogStyle style);

    /// Adding a button again replaces its action; that is also the way to have the close button do more.
    void addButton(Container& button, std::function<void()> action, double pressScale = 0.9);
    /// Runs in every step of the open dialog, before the press is acted on.
    virtual void openStep() {}

private:
    struct Action {
        const Container* button;
        std::function<void()> run;
    };

    void enableCloseButton(bool enabled);

    const DialogStyle style_;
    /// A button's code is its place here, counted from 1.
    std::vector<Action> actions_;
};

}  // namespace pellimo

/*
 * Takes a dialog through closed, opening, opened and closing. `_open` and `_close` only begin a
 * phase, and later calls of `play_loop` carry it to its end, with `stat` choosing the step and
 * `fadeCnt` counting the steps taken. The last step of a phase hands over to `call_opened` or
 * `call_closed`, which settle the state before they tell anyone. Covering runs beside this: it
 * hides close buttons and remembers which ones to bring back.
 */
#include "frame/PopUp.h"

#include <algorithm>

#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/MyFuncs.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

constexpr std::string_view kCloseButtons[] = {"_closeBtn", "closeBtn"};

/// Every object below `root`, but not below a popup inside it.
void forEachOwnPart(const Container& root, const std::function<void(DisplayObject&)>& visit) {
    for (const auto& child : root.children()) {
        // A popup found inside is itself visited; only its contents are left out.
        visit(*child);
        const auto* container = dynamic_cast<const Container*>(child.get());
        if (container && !dynamic_cast<const PopUp*>(container)) forEachOwnPart(*container, visit);
    }
}

// Searches the whole tree, also below popups that are closed, and stops at the first active one.
// `root` itself is not tested.
bool hasActivePopUp(const Container& root) {
    for (const auto& child : root.children()) {
        if (const auto* popup = dynamic_cast<const PopUp*>(child.get()); popup && popup->_isActive())
            return true;
        const auto* container = dynamic_cast<const Container*>(child.get());
        if (container && hasActivePopUp(*container)) return true;
    }
    return false;
}

}  // namespace
namespace {

constexpr double kParkingX = 5000;

}  // namespace

PopUp::PopUp(Main& main, std::string_view symbol, double openSec, double closeSec, FadeType fadeType,
             Point stdPos)
    : MovieClip(main.platform.library, symbol),
      main(main),
      openSec(openSec),
      closeSec(closeSec),
      fadeType(fadeType),
      stdPos(stdPos) {
    setVisible(false);
    setX(kParkingX);
}

void PopUp::_open() {
    setPosition(stdPos);
    // Set before the event goes out, since the manager's listener looks for the frontmost active
    // popup and would otherwise overlook this one.
    stat = STAT_OPENING;
    setVisible(true);
    takeTaps(true);
    setAlpha(fadesIn() ? 0 : 1);
    fadeCnt = 0;
    events.emit(EVENT_OPENING);
}

void PopUp::call_opened() {
    stat = STAT_OPENED;
    setAlpha(1);
    events.emit(EVENT_OPENED);
}

void PopUp::_close() {
    stat = STAT_CLOSING;
    // What it uncovers as it goes can be pressed at once.
    takeTaps(false);
    setAlpha(1);
    events.emit(EVENT_CLOSING);
}

void PopUp::call_closed() {
    setX(kParkingX);
    // The state is settled before the callback runs, so the callback may open this same popup
    // again.
    stat = STAT_CLOSED;
    setVisible(false);
    setAlpha(fadesOut() ? 0 : 1);
    // Reading the flag clears it, so it holds back the callback of one closing only.
    if (std::exchange(stickerShareGameSceneFlg, false)) return;
    // A copy, since the callback may set the next one.
    if (const auto callback = callBackFunction) callback();
}

void PopUp::takeTaps(bool taken) {
    setPointerEnabled(taken);
    setPointerChildren(taken);
}

void PopUp::_remove() {
    MyFuncs::childStop(*this);
}

void PopUp::play_loop() {
    if (stat == STAT_OPENING) {
        stepOpening();
    } else if (stat == STAT_CLOSING) {
        stepClosing();
    }
}

void PopUp::stepOpening() {
    // At 30 frames a second, for example, an `openSec` of 1 gives 30 steps: the 15th sets the
    // alpha to 0.5 and the 30th ends the opening. With 0 seconds the first step ends it.
    const double steps = openSec * main.fps;
    if (++fadeCnt < steps) {
        if (fadesIn()) setAlpha(fadeCnt / steps);
        return;
    }
    setPosition(stdPos);
    fadeCnt = 0;
    if (pausesEffects_) main.soundMaster->chudanSEAll();
    call_opened();
}

void PopUp::stepClosing() {
    const double steps = closeSec * main.fps;
    if (++fadeCnt < steps) {
        if (fadesOut()) setAlpha(1 - fadeCnt / steps);
        return;
    }
    fadeCnt = 0;
    if (pausesEffects_) main.soundMaster->rePlaySEAll();
    call_closed();
}

void PopUp::latchButton(Container& button, int code, double pressScale) {
    main.buttonManager->addEventListenerDownUp(
        button, [this, code] { btnFlg = code; }, pressScale);
}

void PopUp::setCovered(bool covered) {
    if (std::exchange(covered_, covered) == covered) return;
    if (!covered) {
        // The list is emptied as it is read, and a button that has gone since is passed over.
        for (const auto& button : std::exchange(hiddenByCover_, {})) {
            if (button) button->setVisible(true);
        }
        return;
    }
    forEachOwnPart(*this, [this](DisplayObject& part) {
        const bool isClose = std::ranges::find(kCloseButtons, part.name()) != std::end(kCloseButtons);
        // A button that was invisible already stays off the list, so uncovering does not reveal
        // it.
        if (!isClose || !part.visible()) return;
        part.setVisible(false);
        hiddenByCover_.emplace_back(part);
    });
}

bool PopUp::coversItself() const {
    return hasActivePopUp(*this);
}

}  // namespace pellimo

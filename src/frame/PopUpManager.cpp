/*
 * Steps the popups of one container and settles which of them is in front. A popup opens at once
 * through `open`, later from `queue_`, or by its owner's own call, which the subscription made in
 * `add` reports to `onOpening`. The front is worked out afresh from the child order of the active
 * popups, while `saizenmenPop` remembers which one was last noted there. `queue_` and `find` hand
 * out pointers into `popups_`, which stay valid as it grows because it is a list.
 */
#include "frame/PopUpManager.h"

#include <algorithm>

namespace pellimo {

void PopUpManager::add(const std::shared_ptr<PopUp>& popup, int group) {
    const auto onEvent = [this, &sender = *popup](PopUp::Event event) {
        if (event == PopUp::EVENT_OPENING) onOpening(sender);
    };
    popups_.push_back({popup, group, popup->events.connect(onEvent)});
}

void PopUpManager::_init() {
    for (const Entry& entry : popups_) {
        entry.popup->_init();
        container_.addChild(entry.popup);
    }
}

void PopUpManager::_remove() {
    for (Entry& entry : popups_) entry.events.reset();
    saizenmenPop = nullptr;
}

const PopUpManager::Entry* PopUpManager::find(const std::type_info& type) const {
    for (const Entry& entry : popups_) {
        const PopUp& popup = *entry.popup;
        // Compares the exact class, so a popup derived from the wanted class does not match.
        if (typeid(popup) == type) return &entry;
    }
    return nullptr;
}

void PopUpManager::open(const Entry* opened) {
    for (const Entry& entry : popups_) {
        if (&entry != opened) entry.popup->call_toHaimen();
    }
    // For a class that was not registered the others have still been told to go back, but nothing
    // opens.
    if (!opened) return;
    // Noted before `_open`, so that `onOpening` finds nothing new in the event and does not send
    // the others back twice.
    saizenmenPop = opened->popup.get();
    container_.addChild(opened->popup)._open();
    opened->popup->toSaizenmen();
}

/// Notices also a popup that its owner opens directly.
void PopUpManager::onOpening(PopUp& popup) {
    if (&popup == saizenmenPop || &popup != frontmost()) return;
    PopUp* before = std::exchange(saizenmenPop, &popup);
    if (before && before->_isActive()) before->call_toHaimen();
}

bool PopUpManager::isExistYoyaku(int group) const {
    return std::ranges::count(queue_, group, &Entry::group) > 0;
}

bool PopUpManager::isActive_Group(int group) const {
    return std::ranges::any_of(
        popups_, [&](const Entry& entry) { return entry.group == group && entry.popup->_isActive(); });
}

// True for a group without popups. A closing popup is neither active nor closed, so this and
// `isActive_Group` can both be false.
bool PopUpManager::isClosed_Group(int group) const {
    return std::ranges::all_of(popups_, [&](const Entry& entry) {
        return entry.group != group || entry.popup->stat == PopUp::STAT_CLOSED;
    });
}

void PopUpManager::play_loop() {
    openQueued();
    const PopUp* front = frontmost();
    for (const Entry& entry : popups_) {
        PopUp& popup = *entry.popup;
        // Closing popups are stepped even behind the front one, so they finish while another is
        // open.
        if (!front || &popup == front || !popup._isActive()) popup.play_loop();
        popup.setCovered(popup._isActive() && (&popup != front || popup.coversItself()));
    }
}

void PopUpManager::openQueued() {
    // The queue is taken out first because waiting entries are pushed back during the loop. If two
    // popups of one idle group are queued, the first opens, which makes the group active, and the
    // second waits in its turn.
    for (const Entry* entry : std::exchange(queue_, {})) {
        isActive_Group(entry->group) ? queue_.push_back(entry) : open(entry);
    }
}

const PopUp* PopUpManager::frontmost() const {
    const PopUp* front = nullptr;
    for (const Entry& entry : popups_) {
        const PopUp& popup = *entry.popup;
        if (!popup._isActive()) continue;
        if (!front || container_.childIndex(popup) > container_.childIndex(*front)) front = &popup;
    }
    return front;
}

}  // namespace pellimo

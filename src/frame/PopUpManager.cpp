#include "frame/PopUpManager.h"

namespace pellimo {

void PopUpManager::_init() {
    for (const auto& popup : popups_) {
        popup->_init();
        container_.addChild(popup);
    }
}

PopUp* PopUpManager::open(const std::type_info& type) {
    for (const auto& popup : popups_) {
        PopUp& candidate = *popup;
        if (typeid(candidate) != type) continue;
        container_.addChild(popup)._open();
        return &candidate;
    }
    return nullptr;
}

void PopUpManager::play_loop() {
    const PopUp* front = frontmost();
    for (const auto& popup : popups_) {
        if (!front || popup.get() == front || !popup->_isActive()) popup->play_loop();
    }
}

const PopUp* PopUpManager::frontmost() const {
    const PopUp* front = nullptr;
    for (const auto& popup : popups_) {
        if (!popup->_isActive()) continue;
        if (!front || container_.childIndex(*popup) > container_.childIndex(*front)) front = popup.get();
    }
    return front;
}

}  // namespace pellimo

#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "frame/PopUp.h"

namespace pellimo {

/// The popups of one owner, one of each class, in a container that outlives the manager. Of the popups that
/// are opening or open, only the frontmost is stepped.
class PopUpManager {
public:
    PopUpManager(Main& main, Container& container) : main_(main), container_(container) {}

    /// Creates the class's instance from `Main&` and any further arguments; it lives as long as the manager.
    template <typename T, typename... Args>
    T& regist(Args&&... args) {
        auto popup = std::make_shared<T>(main_, std::forward<Args>(args)...);
        popups_.push_back(popup);
        return *popup;
    }
    /// After the last `regist`: initialises each popup and adds it to the container.
    void _init();

    /// Raises and opens the popup of that class; null when none was registered.
    template <typename T>
    T* openPopUp() {
        return static_cast<T*>(open(typeid(T)));
    }

    void play_loop();

private:
    PopUp* open(const std::type_info& type);
    const PopUp* frontmost() const;

    Main& main_;
    Container& container_;
    std::vector<std::shared_ptr<PopUp>> popups_;
};

}  // namespace pellimo

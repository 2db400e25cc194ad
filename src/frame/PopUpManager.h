#pragma once

#include <list>
#include <memory>
#include <typeinfo>
#include <vector>

#include "frame/PopUp.h"

namespace pellimo {

/// The popups of one owner, one of each class, in a container that outlives the manager. Of the popups that
/// are opening or open, only the frontmost is stepped. Those of one group can be made to wait for each other.
class PopUpManager {
public:
    PopUpManager(Main& main, Container& container) : main_(main), container_(container) {}
    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

    /// Creates the class's instance from `Main&` and any further arguments; it lives as long as the manager.
    template <typename T, int group = 0, typename... Args>
    T& regist(Args&&... args) {
        auto popup = std::make_shared<T>(main_, std::forward<Args>(args)...);
        add(popup, group);
        return *popup;
    }
    /// After the last `regist`: initialises each popup and adds it to the container.
    void _init();
    /// Stops listening to the popups, whose own `_remove` is the owner's to call.
    void _remove();

    /// The popup of that class; null when none was registered.
    template <typename T>
    T* getPopUp() const {
        const Entry* entry = find(typeid(T));
        return entry ? static_cast<T*>(entry->popup.get()) : nullptr;
    }
    /// Raises and opens it.
    template <typename T>
    T* openPopUp() {
        open(find(typeid(T)));
        return getPopUp<T>();
    }
    /// Queues it, to be opened at the first step at which no popup of its group is active.
    template <typename T>
    void openYoyaku() {
        if (const Entry* entry = find(typeid(T))) queue_.push_back(entry);
    }
    bool isExistYoyaku(int group = 0) const;

    template <typename T>
    bool isActive_Pop() const {
        const PopUp* popup = getPopUp<T>();
        return popup && popup->_isActive();
    }
    template <typename T>
    bool isClosed_Pop() const {
        const PopUp* popup = getPopUp<T>();
        return !popup || popup->stat == PopUp::Stat::STAT_CLOSED;
    }
    /// Whether any popup of the group is active, and whether all are closed.
    bool isActive_Group(int group = 0) const;
    bool isClosed_Group(int group = 0) const;

    void play_loop();

private:
    struct Entry {
        std::shared_ptr<PopUp> popup;
        int group = 0;
        Subscription events;
    };

    void add(const std::shared_ptr<PopUp>& popup, int group);
    const Entry* find(const std::type_info& type) const;
    void open(const Entry* opened);
    void onOpening(PopUp& popup);
    void openQueued();
    const PopUp* frontmost() const;

    Main& main_;
    Container& container_;
    std::list<Entry> popups_;
    std::vector<const Entry*> queue_;
    /// The popup that last opened in front.
    PopUp* saizenmenPop = nullptr;
};

}  // namespace pellimo

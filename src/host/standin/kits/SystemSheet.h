#pragma once

#include <vector>

#include "platform/display/MovieClip.h"

namespace pellimo {

class Phone;

/// A clip of assets/art/phone that lies on top of the system layer for as long as this object exists.
/// A button's action may destroy it.
class SystemSheet {
public:
    /// Whether the system tells the app that it has left the front, and later that it is back.
    enum class Lifecycle { Untouched, Interrupted };

    SystemSheet(Phone& phone, std::string_view symbol, Lifecycle lifecycle = Lifecycle::Untouched);
    SystemSheet(const SystemSheet&) = delete;
    SystemSheet& operator=(const SystemSheet&) = delete;
    ~SystemSheet();

    MovieClip& art() { return *art_; }
    /// Runs `action` when a finger is pressed on that child and lifted on it.
    void onTap(std::string_view button, std::function<void()> action);

private:
    Phone& phone_;
    Lifecycle lifecycle_;
    std::shared_ptr<MovieClip> art_;
    const MovieClip* pressed_ = nullptr;
    std::vector<Subscription> buttons_;
};

}  // namespace pellimo

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pellimo {

/// Where the database tells the player that it cannot be used.
class StorageErrorView {
public:
    struct Button {
        std::string label;
        std::function<void()> action;
    };

    virtual ~StorageErrorView() = default;

    /// Replaces any earlier message and button. In the message "<br>" breaks the line.
    virtual void show(const std::string& message, std::optional<Button> button) = 0;
};

}  // namespace pellimo

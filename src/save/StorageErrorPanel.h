#pragma once

#include <memory>

#include "platform/Signal.h"
#include "save/StorageErrorView.h"

namespace pellimo {

class Container;
class Main;

/// The full-screen message that the save cannot be used. It stays above everything for the rest of the
/// run and takes every tap. It is drawn by code, so that it needs nothing from the art to be readable.
class StorageErrorPanel final : public StorageErrorView {
public:
    /// It is shown as early as start-up, so it needs none of the game's managers.
    explicit StorageErrorPanel(Main& main) : main_(main) {}

    void show(const std::string& message, std::optional<Button> button) override;
    bool isShown() const { return panel_ != nullptr; }

    /// For what the panel cannot cover, and so has to leave by itself: the web views.
    Signal<> appeared;

private:
    double addMessage(const std::string& message);
    void addButton(Button button, double y);

    Main& main_;
    std::shared_ptr<Container> panel_;
    Subscription errLastFunc;
    Subscription stayOnTop_;
};

}  // namespace pellimo

#pragma once

#include <memory>

#include "platform/Signal.h"
#include "save/StorageErrorView.h"

namespace pellimo {

class Main;
class MovieClip;

/// The full-screen message that the save cannot be used. It stays above everything for the rest of the
/// run and takes every tap. It is a dialog of the game's art, with a sheet for short messages and one
/// for long ones.
class StorageErrorPanel final : public StorageErrorView {
public:
    /// It is shown as early as start-up, so it needs none of the game's managers.
    explicit StorageErrorPanel(Main& main) : main_(main) {}

    void show(const std::string& message, std::optional<Button> button) override;
    bool isShown() const { return panel_ != nullptr; }

    /// For what the panel cannot cover, and so has to leave by itself: the web views.
    Signal<> appeared;

private:
    MovieClip& sheetFor(const std::string& message);
    void showButton(MovieClip& sheet, Button button);

    Main& main_;
    std::shared_ptr<MovieClip> panel_;
    Subscription errLastFunc;
    Subscription stayOnTop_;
};

}  // namespace pellimo

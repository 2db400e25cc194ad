#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Lifetime.h"

namespace pellimo {

class Main;
class MovieClip;

/// The player's side of moving a save to another device. It is no popup of a screen: it lies directly on
/// the root, has no animation and no per-frame step, and its buttons act in their pointer callbacks.
/// The scene controller shows it while an export waits or after an import, and otherwise closes it.
class DataIkouPop {
public:
    /// Cheap: the art is only created by the first `show`.
    explicit DataIkouPop(Main& main) : main_(main) {}

    /// Puts the popup on top of the root, with the panel that suits the state of the transfer.
    void show();
    /// Does nothing unless the popup is shown.
    void close();
    bool isShown() const { return showFlg; }

private:
    void registerButtons();
    void onClick(std::string_view button, std::function<void()> action);
    void setVisible(std::string_view child, bool visible);
    void hidePanels();
    void showPanel(std::string_view panel);
    void showSendPanel();
    void showExportDone(const std::string& savekey, const std::string& rand_id);
    void showReceivePanel();

    void startExport();
    void startWithdrawal();
    void startImport();
    void send_res(bool success, const std::string& savekey, const std::string& rand_id);
    void send_can_res(bool success);
    void send_get_res(bool success);

    void copy(const std::string& key, std::string_view notice);
    void paste(std::string_view field);
    void openContactPage();

    Main& main_;
    std::shared_ptr<MovieClip> clip_;
    bool showFlg = false;
    Lifetime lifetime_;
};

}  // namespace pellimo

#pragma once

#include <optional>

#include "platform/System.h"

namespace pellimo {

/// The desktop's browser, clipboard and screen saver. It needs an open `Window`.
class DesktopSystem final : public System {
public:
    explicit DesktopSystem(DeviceInfo device) : device_(std::move(device)) {}

    const DeviceInfo& device() const override { return device_; }
    void exit(int code) override;
    void keepAwake(bool awake) override;
    bool openInBrowser(std::string_view url) override;
    std::string clipboardText() const override;
    void setClipboardText(std::string_view text) override;
    /// To standard error when PELLIMO_TRACE is in the environment, and otherwise nowhere.
    void trace(std::string_view line) override;

    /// The code of the first call to `exit`.
    std::optional<int> exitCode() const { return exitCode_; }

private:
    DeviceInfo device_;
    std::optional<int> exitCode_;
};

}  // namespace pellimo

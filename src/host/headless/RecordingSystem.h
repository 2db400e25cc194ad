/*
 * Stands in for the operating system by keeping requests in public members, which a test can read
 * and, as with the clipboard, also set beforehand.
 */
#pragma once

#include <optional>
#include <vector>

#include "host/common/Device.h"

namespace pellimo {

/// An operating system that only writes down what it is asked to do.
class RecordingSystem final : public System {
public:
    explicit RecordingSystem(DeviceInfo device) : device_(std::move(device)) {}

    const DeviceInfo& device() const override { return device_; }
    // Unlike a real exit this returns, so the caller's code runs on.
    void exit(int code) override { exitCode = code; }
    void keepAwake(bool awake) override { keptAwake = awake; }
    bool openInBrowser(std::string_view url) override {
        // A refused address is not recorded.
        if (!isWebAddress(url)) return false;
        openedUrls.emplace_back(url);
        return true;
    }
    std::string clipboardText() const override { return clipboard; }
    void setClipboardText(std::string_view text) override { clipboard = text; }
    void trace(std::string_view line) override { traces.emplace_back(line); }

    // Empty until an exit is asked for; a later request replaces the code.
    std::optional<int> exitCode;
    bool keptAwake = false;
    std::vector<std::string> openedUrls;
    std::string clipboard;
    std::vector<std::string> traces;

private:
    DeviceInfo device_;
};

}  // namespace pellimo

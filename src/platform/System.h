#pragma once

#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Signal.h"

namespace pellimo {

struct DeviceInfo {
    /// Contains "iOS" or "Android".
    std::string manufacturer;
    std::string operatingSystem;
    /// Such as "ja".
    std::string language;
    /// In pixels.
    Size screen;
    double dotsPerInch = 0;

    bool isIos() const { return manufacturer.find("iOS") != std::string::npos; }
    bool isAndroid() const { return manufacturer.find("Android") != std::string::npos; }
    bool isWindows() const { return operatingSystem.find("Windows") != std::string::npos; }
};

/// The operating system's side of the app: its life cycle, the browser, the clipboard, the log.
class System {
public:
    virtual ~System() = default;

    /// The app comes to the front, leaves it, is about to end. All three come between frames.
    Signal<> activate;
    Signal<> deactivate;
    Signal<> exiting;

    virtual const DeviceInfo& device() const = 0;
    /// Ends the app as soon as the current event has been handled.
    virtual void exit(int code) = 0;
    virtual void keepAwake(bool awake) = 0;
    /// False when the address is refused or no browser opens.
    virtual bool openInBrowser(std::string_view url) = 0;
    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(std::string_view text) = 0;
    /// A line for developers; never a key, token or other secret.
    virtual void trace(std::string_view line) = 0;
};

}  // namespace pellimo

#pragma once

#include <map>
#include <string>

namespace pellimo {

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> parameters = {};
};

/// The analytics kit. The game initialises it at most once, and logs events only after that.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual bool isSupported() const { return false; }
    /// Both tell whether they succeeded, and may throw `NativeError`.
    virtual bool initialise() { return false; }
    virtual bool logEvent(const AnalyticsEvent&) { return false; }
};

}  // namespace pellimo

/*
 * Flattens each analytics event to one line, its name followed by name=value pairs, and passes it
 * to LocalLog; "start" with level 3 becomes "start level=3".
 */
#pragma once

#include "host/standin/kits/LocalLog.h"
#include "platform/native/Analytics.h"

namespace pellimo {

/// An analytics kit that only writes to the local log.
class LoggedAnalytics final : public Analytics {
public:
    explicit LoggedAnalytics(const Platform& platform) : log_(platform) {}

    bool isSupported() const override { return true; }
    bool initialise() override { return write("initialised"); }
    bool logEvent(const AnalyticsEvent& event) override {
        std::string line = event.name;
        for (const auto& [name, value] : event.parameters) line += " " + name + "=" + value;
        return write(line);
    }

private:
    // True even if the log dropped the line, so a caller never sees a failure.
    bool write(std::string_view line) const {
        log_.write("analytics", line);
        return true;
    }

    LocalLog log_;
};

}  // namespace pellimo

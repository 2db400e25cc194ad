#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/RetryingRequest.h"

namespace pellimo {

/// The base of the services that report on the player. It gives them the permission gate: a service is set
/// up only when the statistics server has answered "1" in this run.
class AnalyticsBase {
public:
    virtual ~AnalyticsBase() = default;

    /// The app has come to the front again.
    virtual void onActivate() { check_.resume(); }

    /// Major and minor version of the operating system as one decimal number; -1 when it cannot be read.
    double getOSVersion() const;

protected:
    AnalyticsBase(Main& main, std::string name);

    /// Prepares the check at a path of the statistics server. False when a language is given and the
    /// device has another.
    bool analyticsInit(std::string_view path, std::string_view language = {});
    void serverCheckStart();
    /// The server has given its permission.
    virtual void setUp() {}

    void log(std::string_view text) const;
    /// Numbers in the main save store; the next flush, whoever makes it, keeps what was set.
    std::optional<std::int64_t> getFromDB(const std::string& key) const;
    void setForDB(const std::string& key, std::int64_t value);

    Main& main;
    bool isSupport = false;
    bool isSetup = false;

private:
    std::string name;
    std::string checkUrl;
    RetryingRequest check_;
};

}  // namespace pellimo

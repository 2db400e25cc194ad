#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/native/Extensions.h"

namespace pellimo {

struct Platform;

/// The attribution extension's native functions, by name. Without a context each call only leaves a line
/// in the log; the API key never does.
class Tenjin {
public:
    explicit Tenjin(Platform& platform) : platform_(platform) {}

    bool isSupported() const;
    /// Starts the kit on Android and on iOS; from then on it hears of every activation of the app.
    void init(const std::string& key) { start("tenjin_init", key); }
    void initialize(const std::string& key) { start("tenjin_initialize", key); }
    void connect() { call("tenjin_connect"); }
    void registerAppForAdNetworkAttribution() { call("tenjin_registerAppForAdNetworkAttribution"); }
    void updateConversionValue(int value) { call("tenjin_updateConversionValue", value); }

private:
    void start(std::string_view function, const std::string& key);
    void call(std::string_view function, const ExtensionValue& argument = {});
    void onActivate();
    void trace(std::string_view line) const;

    Platform& platform_;
    std::unique_ptr<ExtensionContext> context_;
    Subscription status_;
    Subscription activation_;
};

}  // namespace pellimo

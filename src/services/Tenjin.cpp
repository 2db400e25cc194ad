/*
 * Reaches the native extension through one context. `start` creates it, listens to its log, makes
 * the first call and then subscribes to activations; `call` logs each function's name and goes on
 * to the kit only if there is a context.
 */
#include "services/Tenjin.h"

#include "platform/Platform.h"
#include "platform/System.h"
#include "platform/native/NativeError.h"

namespace pellimo {

namespace {

constexpr std::string_view kExtensionId = "jp.quorvane.Tenjin";

std::string withoutSecret(std::string line, const std::string& secret) {
    constexpr std::string_view kMask = "***";
    if (secret.empty()) return line;
    // The search goes on behind the mask just written, so a secret such as "*", which occurs in
    // the mask itself, cannot keep the loop running.
    for (auto at = line.find(secret); at != line.npos; at = line.find(secret, at + kMask.size())) {
        line.replace(at, secret.size(), kMask);
    }
    return line;
}

}  // namespace

bool Tenjin::isSupported() const {
    const DeviceInfo& device = platform_.system.device();
    return device.isIos() || device.isAndroid();
}

void Tenjin::start(std::string_view function, const std::string& key) {
    if (isSupported()) context_ = platform_.native.extensions->createContext(kExtensionId);
    if (!context_) {
        trace("no extension context");
        return;
    }
    // The kit's own lines may quote the key.
    status_ = context_->status.connect([this, key](const StatusEvent& event) {
        if (event.code == "Log") trace(withoutSecret(event.level, key));
    });
    call(function, key);
    activation_ = platform_.system.activate.connect([this] { onActivate(); });
}

void Tenjin::call(std::string_view function, const ExtensionValue& argument) {
    trace(std::string(function) + (context_ ? "" : " skipped"));
    if (context_) context_->call(function, argument);
}

// This runs from a signal, so the error is caught here; errors of the other calls go up to their
// caller.
void Tenjin::onActivate() {
    try {
        call("tenjin_appActivated");
    } catch (const NativeError& error) {
        trace(error.what());
    }
}

void Tenjin::trace(std::string_view line) const {
    platform_.system.trace("TenjinANE: " + std::string(line));
}

}  // namespace pellimo

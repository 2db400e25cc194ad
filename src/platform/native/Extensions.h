#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Signal.h"
#include "platform/native/Max.h"

namespace pellimo {

/// The argument or the answer of a native function.
using ExtensionValue = std::variant<std::monostate, bool, int, std::string>;

struct StatusEvent {
    std::string code;
    std::string level;
};

/// A line to the native side of an extension, whose functions are called by name. The game uses two.
///
/// "com.MAX.ane", the video-advert kit on Android, behaves as `Max` does, in other words:
///
///     initializeSdk                                  may come again at any time, also during a video
///     loadInterstitial, loadRewardVideo              take the unit id; come before code 0 was reported
///     isReadyInterstitial, isReadyRewardVideo        answer a bool
///     showInterstitial, showRewardVideo
///
/// Each of its reports has a JSON object as its level, such as {"what": 11, "verify": "text"}:
///
///     what              loaded  load failed  displayed  hidden  clicked  display failed
///     interstitial         1         2           3         4       5           6
///     rewarded video       7         8           9        10      11          12
///     0 initialised; of the rewarded video: 13 completed, 14 reward earned, 15 started
///
/// On Android the game does not suspend itself: the video is another activity, so the system sends
/// `deactivate` when it appears and `activate` when it has gone, before or after the "hidden" report.
///
/// "jp.quorvane.Tenjin", the attribution kit, answers nothing and may report lines under the code "Log":
///
///     tenjin_init, tenjin_initialize                 take the API key, which must reach no log
///     tenjin_updateConversionValue                   takes an int
///     tenjin_registerAppForAdNetworkAttribution, tenjin_connect, tenjin_appActivated
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;

    Signal<const StatusEvent&> status;

    /// Throws `NativeError` for a function that the extension does not have.
    virtual ExtensionValue call(std::string_view function, const ExtensionValue& argument) = 0;
};

/// The native extensions that are bundled with the app.
class Extensions {
public:
    virtual ~Extensions() = default;

    /// Null when there is no extension of that id. May throw `NativeError`.
    virtual std::unique_ptr<ExtensionContext> createContext(std::string_view /*id*/) { return nullptr; }
    /// A fresh object at each call; null where the kit is missing. May throw `NativeError`.
    virtual std::unique_ptr<Max> createMax() { return nullptr; }
};

}  // namespace pellimo

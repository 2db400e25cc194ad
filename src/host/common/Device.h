#pragma once

#include <string>
#include <string_view>

#include "platform/System.h"

namespace pellimo {

enum class DeviceKind { Android, Ios };

inline constexpr Size kDefaultScreen{1080, 1890};

/// What a simulated phone says about itself.
DeviceInfo describeDevice(DeviceKind kind, Size screen, std::string language);

/// Whether this is an http or https address without blanks or control characters. A host hands nothing
/// else to the browser, since other schemes open files and start programs.
bool isWebAddress(std::string_view url);

}  // namespace pellimo

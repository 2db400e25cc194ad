#pragma once

#include <filesystem>

#include "platform/Settings.h"

namespace pellimo {

/// The defaults that ship beside the program. Like `overrideSettings`, this throws "file:line: problem"
/// for a file that it cannot use.
Settings defaultSettings();

/// Replaces the settings that the file names; each of them must have a default.
void overrideSettings(Settings& settings, const std::filesystem::path& file);

bool hasEmptyHost(const Settings& settings);
/// Points each host that is left empty at `address`.
void fillEmptyHosts(Settings& settings, const std::string& address);

}  // namespace pellimo

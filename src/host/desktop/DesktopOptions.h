#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "host/common/Device.h"

namespace pellimo {

struct DesktopOptions {
    std::filesystem::path dataFolder;
    /// Where the stand-in server keeps its state. It does not follow `--data-dir`: each data folder is a
    /// phone, and phones need one server between them to pass a save on.
    std::filesystem::path standInFolder;
    /// Empty when the defaults stand.
    std::filesystem::path settingsFile;
    DeviceKind device = DeviceKind::Android;
    Size screen = kDefaultScreen;
    std::string language = "ja";
};

/// Reads the command line, and throws for a bad one. There is no value when it only asked for the help
/// or the version, which then went to `out`.
std::optional<DesktopOptions> parseOptions(int argc, const char* const* argv, std::ostream& out);

}  // namespace pellimo

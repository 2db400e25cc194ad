/*
 * Parses command lines for the desktop program and checks the options read, the default folders
 * and the errors. The helper parse puts a program name in front, because parseOptions gets its
 * arguments as main does, and drops what is printed.
 */
#include "host/desktop/DesktopOptions.h"

#include <gmock/gmock.h>

#include <sstream>

namespace pellimo {
namespace {

std::optional<DesktopOptions> parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "pellimo");
    std::ostringstream out;
    return parseOptions(int(arguments.size()), arguments.data(), out);
}

TEST(DesktopOptions, ReadsEachOptionAndFindsTheXdgDataFolder) {
    const auto options =
        parse({"--device", "ios", "--screen=750x1334", "--language", "en", "--data-dir", "d"});
    EXPECT_EQ(options->device, DeviceKind::Ios);
    EXPECT_EQ(options->screen, (Size{750, 1334}));
    EXPECT_EQ(options->language, "en");
    EXPECT_EQ(options->dataFolder, "d");
    // For help there is nothing to run, so the result is empty.
    EXPECT_FALSE(parse({"--help"}));

    setenv("HOME", "/home/a", 1);
    // An empty variable counts as unset, as the XDG standard has it, so the folder is found from
    // HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(parse({})->dataFolder, "/home/a/.local/share/pellimo");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(parse({})->dataFolder, "/data/pellimo");
    EXPECT_EQ(parse({"--data-dir", "/other/phone"})->standInFolder, "/data/pellimo/standin");
}

TEST(DesktopOptions, ABadOptionIsNamedInOneLine) {
    using namespace testing;
    for (const std::string bad : {"--device=tablet", "--screen=1080", "--screen=0x0", "--screen=640x1120x2",
                                  "--settings", "--fast"}) {
        // The message must contain the option without its value, such as --screen for
        // --screen=0x0. Without an equals sign, find returns npos and substr keeps the whole text.
        EXPECT_THAT([&] { parse({bad.c_str()}); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr(bad.substr(0, bad.find('='))), Not(HasSubstr("\n")))));
    }
}

}  // namespace
}  // namespace pellimo

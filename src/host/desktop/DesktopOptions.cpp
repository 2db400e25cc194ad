/*
 * Turns the command line into `DesktopOptions`. Each option's callback writes its field while
 * CLI11 parses; the folders are chosen afterwards, because their defaults depend on whether one
 * was named. A parse error leaves as a `runtime_error` with a hint at the help, and a request for
 * the help or the version prints it and gives no options.
 */
#include "host/desktop/DesktopOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

namespace pellimo {
namespace {

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8000;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // Refuses empty text, a number too large for `int`, and one with anything behind it.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (side < kShortestSide || side > kLongestSide) return std::nullopt;
    return side;
}

Size parseScreen(std::string_view text) {
    // Splits at the first `x`: `1080x1890x2` leaves `1890x2` for the height, which is refused, and
    // falls through to the error.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height) return {double(*width), double(*height)};
    }
    // Being a `ParseError`, it passes out of `app.parse` and gets the hint at the help like
    // CLI11's own.
    throw CLI::ValidationError("--screen", "expected WxH such as 1080x1890, each from " +
                                               std::to_string(kShortestSide) + " to " +
                                               std::to_string(kLongestSide));
}

std::optional<std::filesystem::path> userFolder() {
    // The XDG rules ignore a path that is not absolute.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return std::filesystem::path(data) / "pellimo";
    }
    // A variable that is set but empty counts as missing; otherwise the folder would be relative
    // to the working directory.
    if (const char* home = std::getenv("HOME"); home && home[0]) {
        return std::filesystem::path(home) / ".local/share/pellimo";
    }
    return std::nullopt;
}

void chooseFolders(DesktopOptions& options) {
    const auto user = userFolder();
    if (options.dataFolder.empty()) {
        if (!user)
            throw std::runtime_error("HOME is not set, so name a folder for the saves with --data-dir");
        options.dataFolder = *user;
    }
    // With HOME at `/home/me`, no XDG_DATA_HOME and `--data-dir /tmp/one`, the saves go to
    // `/tmp/one` and the server's state to `/home/me/.local/share/pellimo/standin`. Without a user
    // folder it lies inside the data folder.
    options.standInFolder = user.value_or(options.dataFolder) / "standin";
}

void declareOptions(CLI::App& app, DesktopOptions& options) {
    const auto option = [&](const char* name, const char* value, const char* help,
                            const std::function<void(const std::string&)>& take) {
        return app.add_option_function<std::string>(name, take, help)->option_text(value);
    };
    option("--data-dir", "DIR",
           "Where the saves live (default: $XDG_DATA_HOME/pellimo; an exported save always waits there)",
           [&](const std::string& folder) { options.dataFolder = folder; });
    option("--settings", "FILE", "A YAML file that overrides single keys of settings.yaml",
           [&](const std::string& file) { options.settingsFile = file; });
    option("--device", "android|ios", "The kind of phone to simulate (default: android)",
           [&](const std::string& kind) {
               // The check runs before this, so what is not `ios` is `android`.
               options.device = kind == "ios" ? DeviceKind::Ios : DeviceKind::Android;
           })
        ->check(CLI::IsMember({"android", "ios"}));
    option("--screen", "WxH", "The phone's screen in pixels (default: 1080x1890)",
           [&](const std::string& size) { options.screen = parseScreen(size); });
    option("--language", "CODE", "The language that the phone is set to (default: ja)",
           [&](const std::string& code) { options.language = code; });
    app.set_version_flag("--version", "Pellimo。 " PELLIMO_VERSION, "Print the version and exit");
}

}  // namespace

std::optional<DesktopOptions> parseOptions(int argc, const char* const* argv, std::ostream& out) {
    DesktopOptions options;
    CLI::App app("Pellimo。: a comic puzzle game for phones, in a window.", "pellimo");
    declareOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // `Success`, thrown for the help and the version, is itself a `ParseError`, so it has to
        // be caught first.
        app.exit(request, out);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    chooseFolders(options);
    return options;
}

}  // namespace pellimo

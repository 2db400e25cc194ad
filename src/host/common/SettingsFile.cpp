/*
 * Reads YAML maps of single values into `Settings`, checking and storing one entry before it looks
 * at the next. One reader serves both kinds of file: the program's own may bring in new keys, a
 * later one may not, so the defaults have to be loaded first. Hosts may stay empty in either, to
 * be filled in afterwards.
 */
#include "host/common/SettingsFile.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>

#include "host/common/DiskFiles.h"

namespace pellimo {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 4> kHostKeys{"domain", "stats_domain", "push_domain", "web_domain"};

enum class NewKeys { Accept, Refuse };

[[noreturn]] void fail(const fs::path& file, const YAML::Mark& mark, const std::string& problem) {
    throw std::runtime_error(file.string() + ":" + std::to_string(mark.line + 1) + ": " + problem);
}

// Empty text passes, which is how a host is left open. A slash does not, so a whole URL is
// refused, while a name, a port and a bracketed IPv6 address are taken.
bool isHost(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) {
        return std::isalnum(c) || std::string_view(".-_:[]").find(c) != std::string_view::npos;
    });
}

bool isWholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end is compared too, as `from_chars` stops quietly at the first stray character: `12a`
    // would count as 12.
    return error == std::errc() && end == text.data() + text.size();
}

/// What is wrong with the value, or null. Values are not quoted back, as some are keys.
const char* problemWith(const std::string& key, const YAML::Node& value) {
    // A key with nothing after its colon is null and reads as empty text, which suits a host but
    // not `app_id`.
    if (!value.IsScalar() && !value.IsNull()) return "must be a single value";
    if (std::ranges::count(kHostKeys, key) && !isHost(value.Scalar())) return "must be host or host:port";
    if (key == "app_id" && !isWholeNumber(value.Scalar())) return "must be a whole number";
    return nullptr;
}

YAML::Node parse(const fs::path& file) {
    std::ifstream stream(file);
    // On Linux a directory can be opened as a stream, so it needs its own test.
    if (!stream || fs::is_directory(file)) {
        throw std::runtime_error(file.string() + ": cannot read the settings file");
    }
    try {
        return YAML::Load(stream);
    } catch (const YAML::Exception& error) {
        fail(file, error.mark, error.msg);
    }
}

void readInto(Settings& settings, const fs::path& file, NewKeys newKeys) {
    const YAML::Node document = parse(file);
    if (document.IsNull()) return;
    if (!document.IsMap()) fail(file, document.Mark(), "expected lines of the form \"key: value\"");
    for (const auto& entry : document) {
        const std::string key = entry.first.Scalar();
        const YAML::Mark mark = entry.first.Mark();
        if (newKeys == NewKeys::Refuse && !settings.has(key)) fail(file, mark, "no setting is called " + key);
        if (const char* problem = problemWith(key, entry.second)) fail(file, mark, key + " " + problem);
        // When a later entry fails, those before it stay set.
        settings.set(key, entry.second.Scalar());
    }
}

}  // namespace

Settings defaultSettings() {
    Settings settings;
    readInto(settings, programFolder() / "settings.yaml", NewKeys::Accept);
    return settings;
}

void overrideSettings(Settings& settings, const fs::path& file) {
    readInto(settings, file, NewKeys::Refuse);
}

bool hasEmptyHost(const Settings& settings) {
    return std::ranges::any_of(kHostKeys, [&](std::string_view key) { return settings.text(key).empty(); });
}

void fillEmptyHosts(Settings& settings, const std::string& address) {
    for (const std::string_view key : kHostKeys) {
        if (settings.text(key).empty()) settings.set(std::string(key), address);
    }
}

}  // namespace pellimo

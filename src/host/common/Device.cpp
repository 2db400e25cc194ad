/*
 * Describes a simulated phone from its kind, screen and language, and decides which addresses
 * count as web addresses.
 */
#include "host/common/Device.h"

#include <algorithm>
#include <cctype>

namespace pellimo {
namespace {

constexpr double kScreenWidthInches = 2.7;

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    // Text shorter than the prefix differs from it in length and fails.
    return std::ranges::equal(text.substr(0, lowerPrefix.size()), lowerPrefix,
                              [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

DeviceInfo describeDevice(DeviceKind kind, Size screen, std::string language) {
    const bool ios = kind == DeviceKind::Ios;
    // The density is rounded to a whole number: a width of 720 gives 266.67 and so 267, and 1080
    // gives 400.
    return {.manufacturer = ios ? "Simulated iOS" : "Simulated Android",
            .operatingSystem = ios ? "iPhone OS 17.0" : "Linux Android 14",
            .language = std::move(language),
            .screen = screen,
            .dotsPerInch = double(int(screen.width / kScreenWidthInches + 0.5))};
}

bool isWebAddress(std::string_view url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (startsWithIgnoringCase(url, scheme)) return url.size() > scheme.size();
    }
    return false;
}

}  // namespace pellimo

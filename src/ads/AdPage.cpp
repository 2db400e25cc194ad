/*
 * Gives the classes that show server pages their common means of building addresses, measuring the
 * screen and judging a page by its title or location.
 */
#include "ads/AdPage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "platform/System.h"

namespace pellimo {

std::string cacheBuster(Main& main) {
    constexpr int kLargest = 1000;
    return "xram=" + std::to_string(MyUtil::xGetRandom(main, 1, kLargest));
}

Size overlayArea(const DeviceInfo& device) {
    const Size design{Main::stageWidth, Main::stageHeight};
    if (device.isWindows()) return design;
    const auto [width, height] = device.screen;
    // One side stays at the design size and the other grows. For a design of 640 by 960 and a
    // screen of 1080 by 2160, the width comes to 480 and is raised to 640, and the height becomes
    // 1280.
    return {std::max(design.width, std::trunc(width * design.height / height)),
            std::max(design.height, std::trunc(height * design.width / width))};
}

std::string runtimeKeys(int airVer) {
    return "&airVer=" + std::to_string(airVer) + "&platform=native";
}

bool isErrorTitle(std::string_view title, std::size_t from) {
    constexpr std::array<std::string_view, 3> kTelltales{"404", "Not", "ページが"};
    const auto occurs = [&](std::string_view word) { return title.find(word, from) != title.npos; };
    return title.empty() || std::ranges::any_of(kTelltales, occurs);
}

bool leavesFreshPage(std::string_view location, std::string_view target, std::string_view baseUrl,
                     std::string_view loadedUrl) {
    // For "u?a=1&xram=5&ad_id=x" the page is "u?a=1". A target equal to either form is the page
    // loading itself again, not a tap.
    const auto page = location.substr(0, location.find("&xram=", 1));
    return location == loadedUrl && page == baseUrl && target != location && target != page;
}

}  // namespace pellimo

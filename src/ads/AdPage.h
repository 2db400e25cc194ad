#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace pellimo {

class Main;
struct DeviceInfo;

// What all the pages of the app server have in common.

enum class PageState {
    /// Loading, or loaded and accepted.
    Ok = 0,
    Failed = 1,
    NeverLoaded = 99,
};

/// The kind of page in a web view. Only a slot's gives way to the overlays.
enum class ViewType { TYPE_AD, TYPE_ZENGAMEN, TYPE_WALL, TYPE_ADHOUCHI };

/// Whom the overlays ask for their pages, and what they tell of the app.
struct PageServer {
    std::string domain;
    int appID = 0;
    std::string vNo;
    int airVer = 0;
};

/// A page is put out of sight by giving it this y.
inline constexpr double kOutOfSightY = -2000;

/// "xram=" and a random number, so that no cache answers a request.
std::string cacheBuster(Main& main);

/// The visible area as the house advert and the app wall measure it: unlike the root's, it has no cap.
Size overlayArea(const DeviceInfo& device);

/// The last keys of every page address: the runtime's version and the kind of web view.
std::string runtimeKeys(int airVer);

/// A web view tells nothing of a reply's status, so an error page is known by its title: an empty one, or
/// one with a telltale word at or after the byte `from`.
bool isErrorTitle(std::string_view title, std::size_t from = 0);

/// Whether a navigation to `target` leads away from a page that is just as its owner loaded it, from
/// `loadedUrl`, which is `baseUrl` with a cache buster. That is taken for a tap on the advert.
bool leavesFreshPage(std::string_view location, std::string_view target, std::string_view baseUrl,
                     std::string_view loadedUrl);

}  // namespace pellimo

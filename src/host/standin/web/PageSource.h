#pragma once

#include <map>
#include <string>

namespace pellimo {

/// All that was fetched for one page.
struct PageSource {
    std::string url;
    std::string html;
    /// Style sheets and pictures by their address. One that could not be had is empty.
    std::map<std::string, std::string> files = {};
};

}  // namespace pellimo

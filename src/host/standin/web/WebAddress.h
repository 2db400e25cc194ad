#pragma once

#include <optional>
#include <string>

namespace pellimo {

/// Where a link on the page at `base` leads. None unless that is an http or https address.
std::optional<std::string> resolveAddress(const std::string& base, const std::string& link);

}  // namespace pellimo

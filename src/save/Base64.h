#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pellimo {

/// RFC 4648, with the standard alphabet and padding.
std::string encodeBase64(std::string_view bytes);
/// Line breaks are skipped; any other foreign character gives no value.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace pellimo

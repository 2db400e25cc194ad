/*
 * Resolves a link by setting the base and then the link on the same libcurl handle, so that a
 * relative link is read against the base, and lets only web addresses through.
 */
#include "host/standin/web/WebAddress.h"

#include <curl/curl.h>

#include "host/common/Device.h"
#include "host/renderer/Image.h"

namespace pellimo {

std::optional<std::string> resolveAddress(const std::string& base, const std::string& link) {
    const std::unique_ptr<CURLU, DestroyWith<curl_url_cleanup>> url(curl_url());
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    // libcurl allocates this text, so it must be freed with `curl_free`.
    const std::unique_ptr<char, DestroyWith<curl_free>> resolved(text);
    return isWebAddress(resolved.get()) ? std::optional<std::string>(resolved.get()) : std::nullopt;
}

}  // namespace pellimo

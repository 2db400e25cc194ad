/*
 * Checks navigation targets against a list of address fragments, which starts as the stored copy
 * and is replaced, in memory and in the store, once a reply brings text.
 */
#include "ads/AD_NG.h"

#include <algorithm>

#include "ads/AdPage.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"

namespace pellimo {

namespace {

constexpr auto kListKey = "ngArray";

std::vector<std::string> splitLines(std::string_view text) {
    constexpr std::string_view kLineEnd = "\r\n";
    std::vector<std::string> lines;
    while (!text.empty()) {
        // For "a\r\nb" this yields "a", drops 3 bytes, then yields "b". The min matters for a last
        // line without a line end, and a closing line end adds no empty line.
        const auto& line = lines.emplace_back(text.substr(0, text.find(kLineEnd)));
        text.remove_prefix(std::min(text.size(), line.size() + kLineEnd.size()));
    }
    return lines;
}

}  // namespace

AD_NG::AD_NG(Main& main, const std::string& domain)
    : so(main.platform.files, "ng_ad_string"), ngArray(so.get(kListKey)), request_(main) {
    const std::string url = "http://" + domain + "/api_v1/ad_ng_list.php";
    request_.start([&main, url] { return url + "?" + cacheBuster(main); },
                   [this](std::string_view reply) {
                       store(reply);
                       return true;
                   });
}

bool AD_NG::allowsClickOut(std::string_view target) const {
    const auto matches = [&](const std::string& line) {
        // A blank line must be skipped: an empty fragment is found in every target and would block
        // them all.
        const std::string fragment = MyUtil::trim(line);
        return !fragment.empty() && target.find(fragment) != target.npos;
    };
    return !ngArray.empty() && std::ranges::none_of(ngArray, matches);
}

void AD_NG::store(std::string_view reply) {
    // An empty reply keeps the earlier list, since an empty one would let nothing through.
    if (reply.empty()) return;
    ngArray = splitLines(reply);
    so.set(kListKey, ngArray);
}

}  // namespace pellimo

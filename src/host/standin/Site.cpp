/*
 * Picks the handler for a request: the exact path first, then ever shorter beginnings, so the
 * longest match wins.
 */
#include "host/standin/Site.h"

namespace pellimo {

SiteReply Site::answer(const SiteRequest& request) const {
    auto found = handlers_.find(request.path);
    for (std::size_t length = request.path.size(); found == handlers_.end() && length > 0; --length) {
        found = handlers_.find(request.path.substr(0, length) + '*');
    }
    if (found == handlers_.end()) return {.body = "Not found", .status = 404};
    return found->second(request);
}

}  // namespace pellimo

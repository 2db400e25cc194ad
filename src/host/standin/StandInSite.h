#pragma once

#include "host/standin/Site.h"
#include "platform/Http.h"

namespace pellimo {

/// Adds every path of the maker's servers. Each group of paths is listed here.
void addAllPaths(Site& site);

/// What a client would get from the site, without a socket between them. An address on another host
/// fails, as on a phone that is offline.
HttpResponse askDirectly(const Site& site, const HttpRequest& request);

}  // namespace pellimo

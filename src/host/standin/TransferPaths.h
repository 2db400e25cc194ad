#pragma once

#include <cstddef>

namespace pellimo {

class Site;

/// The largest upload that is taken, in Base64: many times a save, which has some tens of KiB.
constexpr std::size_t kLargestUpload = std::size_t{512} << 10;

/// The app server's part in moving a save to another device. Uploads are files in the site's folder, so
/// every server that is started on that folder knows them. A few wait at most, for a day at most, and
/// each is deleted when it has been imported or withdrawn.
void addTransferPaths(Site& site);

}  // namespace pellimo

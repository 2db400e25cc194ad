#pragma once

namespace pellimo {

class Site;

/// The app server's part in moving a save to another device. Uploads are files in the site's folder, so
/// every server that is started on that folder knows them.
void addTransferPaths(Site& site);

}  // namespace pellimo

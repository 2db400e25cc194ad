#pragma once

namespace pellimo {

class Site;

/// The advert pages, the pages that the game opens in the browser, and their style sheet and pictures.
/// They are made from the files of assets/site and the drawings of assets/art.
void addHousePages(Site& site);

}  // namespace pellimo

#pragma once

#include "ads/BaseInterAdMC.h"

namespace pellimo {

/// The static interstitial with its art.
class InterAdMC final : public BaseInterAdMC {
public:
    InterAdMC(Main& main, AdManager& adManager, const std::string& url)
        : BaseInterAdMC(main, adManager, "InterAdMC") {
        _ini(url, clip("ad_dummy"), clip("close_btn"));
    }
};

}  // namespace pellimo

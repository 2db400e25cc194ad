#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/native/KeyValueStore.h"
#include "services/RetryingRequest.h"

namespace pellimo {

class Main;

/// The click-out list: pieces of the addresses to which slot pages navigate by themselves, and which must
/// not open the browser. It is fetched once a run; until then the list of an earlier run holds.
class AD_NG {
public:
    /// Starts the fetch.
    AD_NG(Main& main, const std::string& domain);

    const std::vector<std::string>& get_ng_list() const { return ngArray; }
    /// Whether a navigation to `target` may go to the browser. Without a list none may.
    bool allowsClickOut(std::string_view target) const;
    /// The app has resumed.
    void _fukki() { request_.resume(); }

private:
    void store(std::string_view reply);

    KeyValueStore so;
    std::vector<std::string> ngArray;
    RetryingRequest request_;
};

}  // namespace pellimo

#pragma once

#include <map>

#include "services/AnalyticsBase.h"

namespace pellimo {

/// Sends the game's analytics events, from Japanese devices only and once the statistics server permits.
class MyFireBase final : public AnalyticsBase {
public:
    explicit MyFireBase(Main& main);

    /// Before the set-up the event is dropped. Never fails.
    void send(const std::string& eventName, const std::map<std::string, std::string>& parameters = {});

private:
    void setUp() override;
};

}  // namespace pellimo

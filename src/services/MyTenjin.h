#pragma once

#include "services/AnalyticsBase.h"
#include "services/Tenjin.h"

namespace pellimo {

/// Sets up install attribution once the statistics server permits. On iOS it also counts the launches of
/// the install's first day, as the conversion value.
class MyTenjin final : public AnalyticsBase {
public:
    explicit MyTenjin(Main& main);

private:
    void setUp() override;
    void reportConversion();

    Tenjin tenjin_;
};

}  // namespace pellimo

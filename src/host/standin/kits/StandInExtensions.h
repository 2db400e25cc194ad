#pragma once

#include "platform/native/Extensions.h"

namespace pellimo {

class Phone;

/// The video kit as iOS and Android offer it, and an attribution kit that only writes to the local log.
class StandInExtensions final : public Extensions {
public:
    explicit StandInExtensions(Phone& phone) : phone_(phone) {}

    std::unique_ptr<ExtensionContext> createContext(std::string_view id) override;
    std::unique_ptr<Max> createMax() override;

private:
    Phone& phone_;
};

}  // namespace pellimo

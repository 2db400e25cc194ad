#pragma once

#include "host/standin/kits/Mailbox.h"
#include "host/standin/kits/SystemSheet.h"
#include "platform/native/AdvertisingId.h"
#include "platform/native/KeyValueStore.h"

namespace pellimo {

/// A made-up advertising identifier, which iOS withholds until the player agrees in a dialog. The answer
/// and the identifier are remembered.
class TrackingConsent final : public AdvertisingId {
public:
    explicit TrackingConsent(Phone& phone);

    bool isSupported() const override { return true; }
    TrackingAuthorisation authorisation() const override;
    void requestAuthorisation() override;
    void requestIdentifier() override;

private:
    void decide(const std::string& answer);
    std::string identifier();

    Phone& phone_;
    KeyValueStore store_;
    Mailbox mailbox_;
    std::optional<SystemSheet> dialog_;
};

}  // namespace pellimo

#pragma once

#include <string>
#include <string_view>

#include "platform/Signal.h"

namespace pellimo {

enum class TrackingAuthorisation { NotDetermined, Authorised, Denied, Restricted };

/// The device's advertising identifier, and the player's consent to being tracked by it.
class AdvertisingId {
public:
    /// What stands for the identifier while tracking is not authorised.
    static constexpr std::string_view kWithheld = "00000000-0000-0000-0000-000000000000";

    virtual ~AdvertisingId() = default;

    Signal<TrackingAuthorisation> authorisationChanged;
    Signal<const std::string&> identifierReceived;
    Signal<> identifierFailed;

    virtual bool isSupported() const { return false; }
    /// The player's decision, which the system remembers across runs. A system that never asks, such as
    /// Android, says Authorised.
    virtual TrackingAuthorisation authorisation() const { return TrackingAuthorisation::Authorised; }
    /// Raises the system's consent dialog; answered by `authorisationChanged`. The game asks inside its
    /// start-up, and only on iOS 14.5 or later, which it reads from the third word of
    /// `DeviceInfo::operatingSystem` ("iPhone OS 17.4 iPhone15,2").
    virtual void requestAuthorisation() {}
    /// Answered by `identifierReceived` or `identifierFailed`.
    virtual void requestIdentifier() {}
};

}  // namespace pellimo

#pragma once

#include <functional>
#include <string>

#include "platform/Clock.h"
#include "platform/Signal.h"

namespace pellimo {

struct HttpResponse;
struct Platform;

/// One GET at a time, with a time limit. Sending again, or dropping the object, cancels the last one.
class TimedRequest {
public:
    /// `onDone` comes once; a request that runs out of time is cancelled and told as a network error.
    void send(Platform& platform, std::string url, Milliseconds limit,
              std::function<void(const HttpResponse&)> onDone);

private:
    Subscription reply_;
    Subscription timeOut_;
};

}  // namespace pellimo

#pragma once

#include <list>
#include <memory>

#include "platform/Clock.h"
#include "platform/Http.h"

namespace pellimo {

/// Real HTTP through libcurl's multi interface, on the caller's thread. Nothing moves between polls.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    Subscription send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override;

    bool busy() const { return !transfers_.empty(); }
    /// Moves the transfers on and calls back for those that ended. When none did, it waits up to
    /// `patience` for the network.
    void poll(Milliseconds patience = 0);

private:
    class Transfer;

    /// Set up at the first request, so that a start without one does not pay for it.
    void* multi();

    std::unique_ptr<void, void (*)(void*)> multi_;
    std::list<Transfer> transfers_;
};

}  // namespace pellimo

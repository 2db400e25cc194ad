/*
 * Races a request against a timer: both end in the same `finish`, and the first to come silences
 * the other.
 */
#include "services/TimedRequest.h"

#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Timers.h"

namespace pellimo {

void TimedRequest::send(Platform& platform, std::string url, Milliseconds limit,
                        std::function<void(const HttpResponse&)> onDone) {
    const auto finish = [this, onDone = std::move(onDone)](const HttpResponse& response) {
        // Both go before `onDone`, so a new `send` made inside it keeps its own subscriptions.
        reply_.reset();
        timeOut_.reset();
        onDone(response);
    };
    reply_ = platform.http.send({.url = std::move(url)}, finish);
    timeOut_ = platform.timers.after(limit, [finish] { finish({HttpResponse::Outcome::NetworkError}); });
}

}  // namespace pellimo

/*
 * Sends a request and, in `onDone`, ends the beat on success, or leaves in `retry_` when to try
 * again.
 */
#include "services/RetryingRequest.h"

#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "platform/Http.h"
#include "platform/Timers.h"

namespace pellimo {

void RetryingRequest::start(Address address, Reader reader) {
    address_ = std::move(address);
    reader_ = std::move(reader);
    attempt();
}

void RetryingRequest::resume() {
    if (retry_ == Retry::AfterResume) arm();
}

void RetryingRequest::attempt() {
    retry_ = Retry::None;
    request_.send(main_.platform, address_(), kTimeOut,
                  [this](const HttpResponse& response) { onDone(response); });
}

void RetryingRequest::onDone(const HttpResponse& response) {
    if (response.ok() && reader_(MyUtil::trim(response.body))) {
        beat_.reset();
    } else if (main_.chudanFlg) {
        retry_ = Retry::AfterResume;
    } else {
        arm();
    }
}

void RetryingRequest::arm() {
    retry_ = Retry::OnNextBeat;
    // A running beat is kept. With a period of 15 s, the attempt sent at 15 s that times out at 25
    // s goes out again at 30 s.
    if (beat_) return;
    beat_ = main_.platform.timers.every(period_, [this] {
        if (retry_ == Retry::OnNextBeat) attempt();
    });
}

}  // namespace pellimo

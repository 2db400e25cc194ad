#pragma once

#include <string_view>

#include "services/TimedRequest.h"

namespace pellimo {

class Main;

/// The rhythm of the background requests, which go on silently until they get an answer. An attempt has
/// ten seconds. The first failure starts a beat that never shifts, and each failure is tried again on the
/// next beat; one that happens while the app is suspended first waits for `resume`.
class RetryingRequest {
public:
    static constexpr Milliseconds kTimeOut = 10'000;
    static constexpr Milliseconds kUsualPeriod = 15'000;

    /// Gives the address of each attempt.
    using Address = std::function<std::string()>;
    /// Gets the body without the blanks and line ends around it; false makes the attempt a failure.
    using Reader = std::function<bool(std::string_view body)>;

    explicit RetryingRequest(Main& main, Milliseconds period = kUsualPeriod) : main_(main), period_(period) {}

    /// Makes the first attempt at once.
    void start(Address address, Reader reader);
    void resume();

private:
    enum class Retry { None, OnNextBeat, AfterResume };

    void attempt();
    void onDone(const HttpResponse& response);
    void arm();

    Main& main_;
    Milliseconds period_;
    Address address_;
    Reader reader_;
    Retry retry_ = Retry::None;
    TimedRequest request_;
    Subscription beat_;
};

}  // namespace pellimo

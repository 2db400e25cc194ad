#pragma once

#include <optional>

#include "host/common/CurlHttp.h"
#include "platform/Timers.h"

namespace pellimo {

/// A network that records requests and answers by script. A rule holds for each later request whose
/// address contains its `urlPart`, and the newest rule that fits wins. Without one the request fails, as
/// on a phone that is offline.
class ScriptedHttp final : public Http {
public:
    /// No value leaves the request hanging.
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    /// Virtual time from a request to its answer.
    static constexpr Milliseconds kLatency = 10;

    explicit ScriptedHttp(Timers& timers) : timers_(timers) {}

    Subscription send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override;

    /// A reply as the real client would hand it over: a status that is no success is a network error.
    static HttpResponse reply(std::string body, int status = 200);

    void answer(std::string urlPart, std::string body, Milliseconds delay = kLatency);
    void fail(std::string urlPart, Milliseconds delay = kLatency);
    void hang(std::string urlPart);
    /// The responder is asked when the delay is over, unless the request was cancelled.
    void respond(std::string urlPart, Responder responder, Milliseconds delay = kLatency);
    /// Really sends the requests. The virtual clock stands still meanwhile, so runs stay repeatable.
    void useNetwork(std::string urlPart = {});

    /// Takes back the newest rule, of which there must be one.
    void dropNewestRule() { rules_.pop_back(); }

    /// Every request so far, the oldest first.
    const std::vector<HttpRequest>& requests() const { return requests_; }
    std::vector<HttpRequest> requestsTo(std::string_view urlPart) const;
    /// Whether the request at this index is neither answered nor cancelled.
    bool pending(std::size_t index) const { return callbacks_.at(index).wanted(); }
    /// Answers a pending request at once.
    void complete(std::size_t index, HttpResponse response);

private:
    struct Rule {
        std::string urlPart;
        Responder responder;
        Milliseconds delay = kLatency;
    };

    Rule ruleFor(std::string_view url) const;
    std::optional<HttpResponse> fetch(const HttpRequest& request);

    Timers& timers_;
    CurlHttp network_;
    std::vector<Rule> rules_;
    std::vector<HttpRequest> requests_;
    std::vector<Callback<const HttpResponse&>> callbacks_;
};

}  // namespace pellimo

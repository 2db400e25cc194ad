/*
 * Answers requests from a list of rules, each with a part of a URL, a responder and a delay.
 * Sending picks the rule and posts a timer; when that fires, the responder's answer goes to the
 * callback. A responder may also give no answer, which leaves the request hanging, or fetch a real
 * one from the network.
 */
#include "host/headless/ScriptedHttp.h"

#include <algorithm>
#include <chrono>

namespace pellimo {
namespace {

/// A real server that is silent for this long counts as hanging.
constexpr std::chrono::seconds kRealPatience{20};
constexpr Milliseconds kRealPollInterval = 100;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A default response stands for a failed connection.
HttpResponse noConnection(const HttpRequest&) {
    return {};
}

}  // namespace

Subscription ScriptedHttp::send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    // The rule is copied and fixed at this moment; rules added while the request waits do not
    // affect it.
    const Rule rule = ruleFor(request.url);
    // The size before the push is the index that this request is about to get. `requests_` and
    // `callbacks_` grow together, so one index serves both.
    timers_.post(rule.delay, [this, index = requests_.size(), responder = rule.responder] {
        // A request that is no longer pending does not reach its responder.
        if (!pending(index)) return;
        if (auto response = responder(requests_[index])) complete(index, std::move(*response));
    });
    requests_.push_back(std::move(request));
    return callbacks_.emplace_back().subscribe(std::move(onDone));
}

HttpResponse ScriptedHttp::reply(std::string body, int status) {
    using enum HttpResponse::Outcome;
    // An error status such as 404 counts as a network error but keeps its status and body.
    return {isSuccessStatus(status) ? Complete : NetworkError, status, std::move(body)};
}

void ScriptedHttp::answer(std::string urlPart, std::string body, Milliseconds delay) {
    respond(
        std::move(urlPart), [body = std::move(body)](const HttpRequest&) { return reply(body); }, delay);
}

void ScriptedHttp::fail(std::string urlPart, Milliseconds delay) {
    respond(std::move(urlPart), noConnection, delay);
}

void ScriptedHttp::hang(std::string urlPart) {
    respond(std::move(urlPart), [](const HttpRequest&) { return std::nullopt; });
}

void ScriptedHttp::respond(std::string urlPart, Responder responder, Milliseconds delay) {
    rules_.push_back({std::move(urlPart), std::move(responder), delay});
}

void ScriptedHttp::useNetwork(std::string urlPart) {
    // Blocks in real time inside the timer, while the timers' own clock waits.
    respond(std::move(urlPart), [this](const HttpRequest& request) { return fetch(request); });
}

std::vector<HttpRequest> ScriptedHttp::requestsTo(std::string_view urlPart) const {
    std::vector<HttpRequest> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [&](const HttpRequest& request) { return contains(request.url, urlPart); });
    return found;
}

void ScriptedHttp::complete(std::size_t index, HttpResponse response) {
    const HttpRequest& request = requests_.at(index);
    // A body of exactly the limit passes. A longer one is dropped whole along with its outcome,
    // and only the status remains.
    if (response.body.size() > request.replyLimit) response = {.status = response.status};
    // A responder that names no final address is taken to have answered from the requested one.
    if (response.url.empty()) response.url = request.url;
    callbacks_[index].finish(response);
}

ScriptedHttp::Rule ScriptedHttp::ruleFor(std::string_view url) const {
    // Searches from the back, so the newest match wins: after an answer for "a.test" and a failure
    // for "a.test/login", only the login fails.
    const auto newest = std::find_if(rules_.rbegin(), rules_.rend(),
                                     [&](const Rule& rule) { return contains(url, rule.urlPart); });
    // Without a matching rule the request fails as if there were no connection.
    return newest == rules_.rend() ? Rule{{}, noConnection} : *newest;
}

std::optional<HttpResponse> ScriptedHttp::fetch(const HttpRequest& request) {
    std::optional<HttpResponse> result;
    const Subscription transfer =
        network_.send(request, [&](const HttpResponse& response) { result = response; });
    const auto deadline = std::chrono::steady_clock::now() + kRealPatience;
    while (transfer && std::chrono::steady_clock::now() < deadline) network_.poll(kRealPollInterval);
    // Still empty if the time ran out, which the caller treats like a hanging server.
    return result;
}

}  // namespace pellimo

/*
 * Turns one request into one call of `call_func`: the answer and the timer race, and the first to
 * reach `finish` ends the other. A filled `call_func` is what marks a request as in flight.
 */
#include "save/MyHTTP.h"

#include "frame/MyUtil.h"
#include "platform/Random.h"
#include "platform/Timers.h"

namespace pellimo {
namespace {

using Status = MyHTTP::Result::Status;

constexpr Milliseconds kTimeLimit = 5000;

MyHTTP::Result resultOf(const HttpResponse& response) {
    const auto form = response.ok() ? decodeForm(MyUtil::trim(response.body)) : std::nullopt;
    if (!form) return {Status::Error};
    return {Status::Complete, {form->begin(), form->end()}};
}

}  // namespace

std::string MyHTTP::Result::field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

MyHTTP::MyHTTP(const Platform& platform, const std::string& domain)
    : platform_(platform), url_header("http://" + domain + "/") {}

bool MyHTTP::_request(const std::string& path, FormFields fields, Done done) {
    if (isBusy()) return false;
    // Must not be an empty function: `isBusy` tests it, and `finish` calls it.
    call_func = std::move(done);
    // The query only keeps caches from answering.
    const auto query = encodeForm({{"xram", std::to_string(platform_.random.between(1, 10000))},
                                   {"xtime", std::to_string(platform_.clock.sinceEpoch())}});
    request_ =
        platform_.http.send({url_header + path + "?" + query, HttpRequest::Method::Post, std::move(fields)},
                            [this](const HttpResponse& response) { finish(resultOf(response)); });
    timeout_timer = platform_.timers.after(kTimeLimit, [this] { finish({Status::Timeout}); });
    return true;
}

void MyHTTP::finish(const Result& result) {
    request_.reset();
    timeout_timer.reset();
    // Emptied before the call, so that the callback can start the next request itself. The resets
    // above come first, or they would cancel that new request and its timer.
    std::exchange(call_func, nullptr)(result);
}

}  // namespace pellimo

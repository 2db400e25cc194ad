/*
 * Runs HTTP requests as libcurl easy handles on one multi handle. send() adds a Transfer to the
 * list, and poll() does the rest: it drops cancelled transfers, lets libcurl work, notes which
 * ones ended, takes those off the list and only then calls back. An error while a request is set
 * up also waits for the next poll, so send() itself does not call back.
 */
#include "host/common/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>

namespace pellimo {
namespace {

constexpr long kRedirectionLimit = 10;

HttpResponse::Outcome outcomeOf(CURLcode result, long status) {
    // The transfer allows http and https alone, so libcurl gives this result for another scheme,
    // in the first address or in a redirection.
    if (result == CURLE_UNSUPPORTED_PROTOCOL) return HttpResponse::Outcome::SecurityError;
    if (result != CURLE_OK || !isSuccessStatus(int(status))) return HttpResponse::Outcome::NetworkError;
    return HttpResponse::Outcome::Complete;
}

/// A proxy named in the environment could not reach the stand-in server on this machine.
bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:");
}

}  // namespace

/// One request on its way.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request) : multi_(multi), replyLimit_(request.replyLimit) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, long(request.followRedirects));
        set(CURLOPT_MAXREDIRS, kRedirectionLimit);
        set(CURLOPT_NOSIGNAL, 1L);
        // Cancelling must not wait for a name lookup that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (isLoopback(request.url)) set(CURLOPT_NOPROXY, "127.0.0.1");
        // libcurl copies these fields, which it must, as the encoded form is gone at the end of
        // the statement. Setting them also makes the request a POST.
        if (request.method == HttpRequest::Method::Post) {
            set(CURLOPT_COPYPOSTFIELDS, encodeForm(request.form).c_str());
        }
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) result = CURLE_FAILED_INIT;
    }
    // libcurl holds the address of this object for receive(), so a transfer must stay where it was
    // made. A std::list allows that.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle has to leave the multi handle before it is freed.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    bool uses(const CURL* easy) const { return easy == easy_; }

    // Call it once, after the result is set, since it moves the body out. A failed transfer gives
    // no partial body, but a 404 keeps the one it came with.
    HttpResponse takeResponse() {
        long status = 0;
        const char* url = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url);
        if (result != CURLE_OK) body_.clear();
        return {outcomeOf(*result, status), int(status), std::move(body_), url ? url : ""};
    }

    Callback<const HttpResponse&> onDone;
    /// Set when the transfer has ended.
    std::optional<CURLcode> result;

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Returning less than was offered makes libcurl abort with a write error, which becomes a
        // NetworkError. With a limit of 1000 and 900 bytes held, a piece of 100 still fits and one
        // of 101 does not.
        if (transfer.body_.size() + count > transfer.replyLimit_) return 0;
        transfer.body_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    std::size_t replyLimit_;
    std::string body_;
};

CurlHttp::CurlHttp() : multi_(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {}

// The transfers are declared after the multi handle and so are destroyed before it, which they
// need in order to remove themselves from it.
CurlHttp::~CurlHttp() = default;

void* CurlHttp::multi() {
    [[maybe_unused]] static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!multi_) multi_.reset(curl_multi_init());
    return multi_.get();
}

Subscription CurlHttp::send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    return transfers_.emplace_back(multi(), request).onDone.subscribe(std::move(onDone));
}

void CurlHttp::poll(Milliseconds patience) {
    // Destroying a cancelled transfer takes it off the multi handle, so every message read below
    // belongs to a transfer still in the list.
    transfers_.remove_if([](const Transfer& transfer) { return !transfer.onDone.wanted(); });
    if (!busy()) return;

    int count = 0;
    curl_multi_perform(multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi(), &count)) {
        const auto ended = std::ranges::find_if(
            transfers_, [&](const Transfer& each) { return each.uses(message->easy_handle); });
        ended->result = message->data.result;
    }

    // The callbacks may send and cancel, so the list is settled before any of them runs.
    std::vector<std::pair<Callback<const HttpResponse&>, HttpResponse>> replies;
    for (Transfer& transfer : transfers_) {
        if (transfer.result) replies.emplace_back(transfer.onDone, transfer.takeResponse());
    }
    transfers_.remove_if([](const Transfer& transfer) { return transfer.result.has_value(); });
    for (const auto& [onDone, response] : replies) onDone.finish(response);

    // Waits only when no reply was delivered; whatever arrives meanwhile is handled by the next
    // poll.
    if (replies.empty() && patience > 0) curl_multi_poll(multi(), nullptr, 0, int(patience), nullptr);
}

}  // namespace pellimo

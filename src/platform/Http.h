#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Signal.h"

namespace pellimo {

/// Names and values, in order, not yet percent-encoded.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Leaves letters, digits and "-._~" and writes every other byte as %XX.
std::string percentEncode(std::string_view text);
/// "name=value&name=value", as in a query or the body of a form.
std::string encodeForm(const FormFields& fields);
/// The reverse, with "+" for a space. None when a piece has no "=" or a broken %XX.
std::optional<FormFields> decodeForm(std::string_view encoded);

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    /// The body of a POST; a GET carries its query in the address.
    FormFields form = {};
    /// A longer reply is a network error.
    std::size_t replyLimit = std::size_t{1} << 20;
    /// Only a web view follows the server to another address, as a browser does. Any other request
    /// takes a redirection as a failure, so that what it carries reaches no host but the one it names.
    bool followRedirects = false;
};

/// 200 to 299. Any other status that reaches the caller is a network error.
constexpr bool isSuccessStatus(int status) {
    return status >= 200 && status < 300;
}

struct HttpResponse {
    enum class Outcome {
        Complete,
        /// No connection, a broken or oversized reply, or a status that is no success, such as a
        /// redirection that the request does not follow.
        NetworkError,
        /// The address, or one that it redirects to, is neither http nor https.
        SecurityError,
    };

    Outcome outcome = Outcome::NetworkError;
    /// 0 when no reply came.
    int status = 0;
    std::string body = {};
    /// The address that answered, after redirections.
    std::string url = {};

    bool ok() const { return outcome == Outcome::Complete; }
};

/// Never blocks and has no time limit of its own: callers time out by dropping the subscription.
class Http {
public:
    virtual ~Http() = default;

    /// `onDone` comes once, between frames and never inside this call.
    virtual Subscription send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) = 0;
};

}  // namespace pellimo

/*
 * Serves a `Site` over HTTP on a loopback port. One thread accepts connections and gives each a
 * thread of its own, which reads a single request, answers it and closes. Those threads share the
 * site and the watcher, which `siteMutex_` guards, so requests are read side by side but answered
 * one at a time. A pipe that nobody writes to carries the order to stop: closing its write end
 * wakes every wait on a socket.
 */
#include "host/standin/StandInServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <map>
#include <system_error>
#include <vector>

#include "host/standin/StandInSite.h"
#include "host/standin/TransferPaths.h"

namespace pellimo {
namespace {

using Clock = std::chrono::steady_clock;

/// All that a request may take, from the connection to the end of the reply. The game's own requests
/// need a few milliseconds, and give up after five seconds.
constexpr auto kRequestTime = std::chrono::seconds(5);
/// Those beyond are closed at once.
constexpr std::size_t kMostConnections = 16;
/// The request line and the headers.
constexpr std::size_t kLargestHead = 16 << 10;
/// Room for the largest upload in the encoding of a form.
constexpr std::size_t kLargestForm = 2 * kLargestUpload;

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // `std::tolower` is undefined for negative values, which a plain char may hold.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

const char* reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 303: return "See Other";
        case 307: return "Temporary Redirect";
        case 308: return "Permanent Redirect";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 500: return "Internal Server Error";
        // The status line is still valid with an empty reason.
        default: return "";
    }
}

SiteReply failure(int status) {
    return {.body = reasonOf(status), .status = status};
}

/// What a client asked for, as far as it has been read.
struct Head {
    std::string method;
    std::string target;
    std::map<std::string, std::string> headers;

    // Takes the name in lower case, as `parseHead` stores it.
    std::string header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

/// False for anything but a request line and headers.
bool parseHead(std::string_view text, Head& head) {
    std::vector<std::string_view> lines;
    // Runs at least once, even for an empty text, so `lines.front()` below exists. The text comes
    // without its closing blank line.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    const std::string_view line = lines.front();
    // The method ends at the first space and the version starts after the last, so a target with a
    // stray space in it is kept whole. A line with just one space is refused.
    const auto space = line.find(' '), lastSpace = line.rfind(' ');
    if (space == std::string_view::npos || lastSpace == space ||
        !line.substr(lastSpace + 1).starts_with("HTTP/1."))
        return false;
    head.method = line.substr(0, space);
    head.target = line.substr(space + 1, lastSpace - space - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto colon = lines[i].find(':');
        if (colon == std::string_view::npos || colon == 0) return false;
        // Of a header sent twice, the last one counts.
        head.headers[lowerCase(lines[i].substr(0, colon))] = trimmed(lines[i].substr(colon + 1));
    }
    return !head.target.empty();
}

SiteRequest translate(const Head& head, const std::string& form) {
    httplib::Params fields;
    const std::size_t mark = head.target.find('?');
    const std::string query = mark == std::string::npos ? "" : head.target.substr(mark + 1);
    // The query goes in before the form, and the map below keeps the first of equal names: with
    // a=1 in the query and a=2 in the form, the handler sees 1.
    httplib::detail::parse_query_text(query, fields);
    if (head.method == "POST") httplib::detail::parse_query_text(form, fields);
    // The path is cut at the question mark before it is decoded, so an encoded "%3F" stays part of
    // the path. The false leaves a plus sign as it is.
    return {.path = httplib::detail::decode_url(head.target.substr(0, mark), false),
            .query = query,
            .fields = {fields.begin(), fields.end()},
            .posted = head.method == "POST"};
}

std::string replyBytes(const SiteReply& reply, bool withBody) {
    std::string bytes = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonOf(reply.status) + "\r\n";
    bytes += "Content-Type: " + reply.type + "\r\n";
    // Counts the body even when it is left out, as a reply to HEAD gives the length that GET
    // would.
    bytes += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!reply.location.empty()) bytes += "Location: " + reply.location + "\r\n";
    bytes += "Connection: close\r\n\r\n";
    if (withBody) bytes += reply.body;
    return bytes;
}

/// One side of a connection, which ends at its deadline or when the server stops.
class Exchange {
public:
    // The deadline is set once for the whole exchange, so a client that sends a byte now and then
    // does not extend it.
    Exchange(int socket, int stop) : socket_(socket), stop_(stop), deadline_(Clock::now() + kRequestTime) {}

    /// Appends what has come to `bytes`; false once the client has gone, or the time is up.
    bool receive(std::string& bytes, std::size_t most) {
        if (!await(POLLIN)) return false;
        const std::size_t had = bytes.size();
        // Grows the string to make room, then cuts it back to what really came.
        bytes.resize(had + most);
        const ssize_t count = recv(socket_, bytes.data() + had, most, MSG_DONTWAIT);
        bytes.resize(had + std::size_t(std::max<ssize_t>(count, 0)));
        // A count of 0 means that the client has closed its side. EAGAIN and EINTR only mean that
        // nothing came this time: the result is true with nothing added, so callers must loop.
        return count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));
    }

    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            if (!await(POLLOUT)) return false;
            // The socket may take only part of the bytes; the loop sends the rest. MSG_NOSIGNAL
            // turns a write to a closed connection into an error, where SIGPIPE would by default
            // end the process.
            const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (count < 0 && errno != EAGAIN && errno != EINTR) return false;
            bytes.remove_prefix(std::size_t(std::max<ssize_t>(count, 0)));
        }
        return true;
    }

private:
    /// False when the time is up or the server stops first.
    bool await(short event) {
        // Rounded up, so that the last part of a millisecond still counts as time left: 0.4 ms
        // waits for 1 and not for 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
        if (left <= 0) return false;
        pollfd waits[] = {{socket_, event, 0}, {stop_, POLLIN, 0}};
        const int ready = poll(waits, 2, int(left));
        // The stop pipe goes first, even when the socket is ready too. Its closing shows as
        // POLLHUP, which `poll` reports unasked, so any event at all counts.
        return ready > 0 && waits[1].revents == 0 && waits[0].revents != 0;
    }

    int socket_;
    int stop_;
    Clock::time_point deadline_;
};

}  // namespace

// Its thread holds a reference to it, so it must stay where it is until that thread is joined.
// `done` is atomic because that thread sets it while the listening thread reads it.
struct StandInServer::Connection {
    explicit Connection(Descriptor socket) : socket(std::move(socket)) {}

    Descriptor socket;
    std::atomic<bool> done = false;
    std::thread thread;
};

StandInServer::Descriptor::~Descriptor() {
    // A negative number stands for no descriptor.
    if (number_ >= 0) close(number_);
}

namespace {

std::string bindToFreePort(int socket) {
    // Port 0 lets the system choose a free one, which `getsockname` then tells.
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    // Also catches a failed `socket` call, whose result the constructor passes on unchecked.
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(socket, SOMAXCONN) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the stand-in server cannot open a loopback port");
    return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

}  // namespace

// The port is opened while the members are set up, because the site needs its address from the
// start. Clients that connect before the thread runs wait in the listener's queue.
StandInServer::StandInServer(const std::filesystem::path& folder)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)),
      site_(folder, bindToFreePort(listener_.number())) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("the stand-in server cannot make a pipe");
    stopRead_ = Descriptor(ends[0]);
    stopWrite_ = Descriptor(ends[1]);
    addAllPaths(site_);
    // Comes last, since the thread uses the pipe and the paths made above.
    listening_ = std::thread([this] { listen(); });
}

StandInServer::~StandInServer() {
    // Closes the write end. Unlike a byte, which one reader would take, the closed end stays
    // visible to every thread that polls it.
    stopWrite_ = Descriptor();
    // Must come before the loop: the listening thread adds and removes connections, and only once
    // it has ended can the list be walked without a lock.
    listening_.join();
    // A connection's thread ends at once, unless it is in a handler, which takes a moment.
    for (Connection& connection : connections_) connection.thread.join();
}

void StandInServer::listen() {
    for (;;) {
        pollfd waits[] = {{listener_.number(), POLLIN, 0}, {stopRead_.number(), POLLIN, 0}};
        if (poll(waits, 2, -1) < 0 && errno != EINTR) return;
        if (waits[1].revents != 0) return;
        // The listener does not block, so a client that leaves between `poll` and this call cannot
        // hold up the thread.
        Descriptor socket(accept4(listener_.number(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (socket.number() < 0) {
            // Out of descriptors, say: the connection waits, and the listener with it, for a moment.
            if (errno != EAGAIN && errno != EINTR && errno != ECONNABORTED) poll(&waits[1], 1, 100);
            continue;
        }
        const int yes = 1;
        // Small replies go out at once instead of being held back to be joined with later bytes.
        setsockopt(socket.number(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);

        // Finished connections are cleared before the count below, so that they take no place. The
        // join is short, as setting `done` is the last thing a connection's thread does.
        std::erase_if(connections_, [](Connection& connection) {
            if (!connection.done) return false;
            connection.thread.join();
            return true;
        });
        // The new socket closes as it goes out of scope: with 16 still open, the seventeenth
        // client gets no reply.
        if (connections_.size() >= kMostConnections) continue;
        Connection& connection = connections_.emplace_back(std::move(socket));
        try {
            connection.thread = std::thread([this, &connection] {
                talk(connection);
                // Closed here so that the client sees the end at once; the entry itself may stay
                // until the next connection comes.
                connection.socket = Descriptor();
                connection.done = true;
            });
        } catch (const std::system_error&) {
            // Without a thread nobody would ever set `done`, and the entry would hold its place
            // for good. Removing it closes the socket.
            connections_.pop_back();
        }
    }
}

void StandInServer::talk(Connection& connection) {
    Exchange exchange(connection.socket.number(), stopRead_.number());
    std::string bytes;
    std::size_t headEnd;
    while ((headEnd = bytes.find("\r\n\r\n")) == std::string::npos) {
        // Asks for no more than the largest head and its four closing bytes, 16388 in all. If the
        // blank line is still missing then, the connection closes without a reply.
        if (bytes.size() > kLargestHead || !exchange.receive(bytes, kLargestHead + 4 - bytes.size())) return;
    }
    Head head;
    if (!parseHead(std::string_view(bytes).substr(0, headEnd), head)) {
        exchange.send(replyBytes(failure(400), true));
        return;
    }
    // HEAD runs the same handler as GET; only the body is left out.
    const auto reply = [&](const SiteReply& answer) {
        exchange.send(replyBytes(answer, head.method != "HEAD"));
    };
    if (head.method != "GET" && head.method != "HEAD" && head.method != "POST") return reply(failure(405));
    // The game's own client sends a length; so does a browser with a form.
    if (!head.header("transfer-encoding").empty()) return reply(failure(411));
    if (head.header("content-type").starts_with("multipart/form-data")) return reply(failure(400));
    const std::string lengthText = head.header("content-length");
    std::size_t length = 0;
    // No length means no body. Otherwise the whole text must be a number: for "12x" the parse
    // stops at the x, short of the end, and the answer is 400.
    if (!lengthText.empty() &&
        std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length).ptr !=
            lengthText.data() + lengthText.size())
        return reply(failure(400));
    // Checked before the rest of the body is read, so a large length does not make the buffer
    // grow.
    if (length > kLargestForm) return reply(failure(413));

    // The last read may have gone past the head; those bytes begin the body.
    std::string form = bytes.substr(headEnd + 4);
    // Such a client holds the body back until it is told to go on, so without this both sides
    // would wait until the deadline.
    if (length > form.size() && lowerCase(head.header("expect")) == "100-continue" &&
        !exchange.send("HTTP/1.1 100 Continue\r\n\r\n"))
        return;
    while (form.size() < length) {
        if (!exchange.receive(form, length - form.size())) return;
    }
    // Drops what was sent beyond the stated length. Nothing follows on this connection, as it
    // closes after one reply.
    form.resize(length);
    reply(answer(translate(head, form)));
}

SiteReply StandInServer::answer(const SiteRequest& request) {
    // Held through both the handler and the watcher, so the watcher sees requests in the order
    // they were answered, including those that failed with 500.
    const std::scoped_lock lock(siteMutex_);
    SiteReply reply;
    try {
        reply = site_.answer(request);
    } catch (const std::exception&) {
        reply = failure(500);
    }
    if (watcher_) watcher_(request, reply);
    return reply;
}

void StandInServer::serve(std::string path, Site::Handler handler) {
    // Paths may be added or replaced while connections are being answered, hence the lock.
    const std::scoped_lock lock(siteMutex_);
    site_.serve(std::move(path), std::move(handler));
}

void StandInServer::watch(Watcher watcher) {
    const std::scoped_lock lock(siteMutex_);
    // An empty watcher ends the watching.
    watcher_ = std::move(watcher);
}

}  // namespace pellimo

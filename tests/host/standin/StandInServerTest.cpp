#include "host/standin/StandInServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "host/common/CurlHttp.h"
#include "host/headless/TemporaryFolder.h"

namespace pellimo {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

/// A local client that begins a request and sends one more byte of it every tenth of a second, until the
/// server closes the connection or, at the latest, after `most`.
class DrippingClient {
public:
    DrippingClient(const std::string& address, Clock::duration most) {
        const auto port = std::stoi(address.substr(address.rfind(':') + 1));
        sockaddr_in to{
            .sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
        // The request announces 1000 bytes and gets about ten a second, so it would need some 100
        // seconds and is never complete within these tests.
        thread_ = std::thread([this, end = Clock::now() + most] {
            bool open = put("POST /ikou_ver2/save_json.php HTTP/1.1\r\nContent-Length: 1000\r\n\r\n");
            while (open && Clock::now() < end) {
                // The poll is both the pause between two bytes and the watch for the server's end:
                // readable with nothing to receive means closed. Bytes of a reply are read and
                // dropped.
                pollfd wait{socket_, POLLIN, 0};
                char byte;
                if (poll(&wait, 1, 100) > 0 && recv(socket_, &byte, 1, 0) <= 0) break;
                open = put("a");
            }
            // These two fields are written by the thread and read only after the join in closedAt,
            // so they need no lock.
            closedAt_ = Clock::now();
            closedByServer_ = Clock::now() < end;
        });
    }
    ~DrippingClient() {
        closedAt();
        close(socket_);
    }

    /// Waits for the connection's end.
    Clock::time_point closedAt() {
        // May be called repeatedly; only the first call has a thread to join.
        if (thread_.joinable()) thread_.join();
        return closedAt_;
    }
    bool closedByServer() {
        closedAt();
        return closedByServer_;
    }

private:
    bool put(std::string_view bytes) { return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread_;
    Clock::time_point closedAt_;
    bool closedByServer_ = false;
};

TEST(StandInServer, ClientsThatDripHoldNeitherTheOtherRequestsNorTheEndOfTheGame) {
    TemporaryFolder folder;
    std::optional<StandInServer> server(std::in_place, folder.path());
    server->serve("/page", [](const SiteRequest&) { return SiteReply{"page"}; });
    std::vector<std::unique_ptr<DrippingClient>> clients;
    for (int i = 0; i < 8; ++i)
        clients.push_back(std::make_unique<DrippingClient>(server->address(), seconds(4)));
    // Gives all eight connections time to reach the server before the honest request does.
    std::this_thread::sleep_for(milliseconds(300));

    CurlHttp http;
    HttpResponse reply;
    const auto asked = Clock::now();
    const Subscription pending =
        http.send({"http://" + server->address() + "/page"}, [&](const HttpResponse& came) { reply = came; });
    while (pending) http.poll(100);
    EXPECT_EQ(reply.body, "page");
    EXPECT_LT(Clock::now() - asked, seconds(1));

    const auto quit = Clock::now();
    // The optional lets the test time the server's destruction while the clients still drip. Their
    // own limit of four seconds is far off by then, so an end before it must come from the server.
    server.reset();
    EXPECT_LT(Clock::now() - quit, seconds(1));
    for (auto& client : clients) EXPECT_TRUE(client->closedByServer());
}

TEST(StandInServer, ARequestHasFiveSecondsInAll) {
    TemporaryFolder folder;
    StandInServer server(folder.path());
    const auto start = Clock::now();
    // Nine seconds lie beyond the upper bound of seven, so the client's own limit cannot pass for
    // the server's. The lower bound shows that the server does not give up early either.
    DrippingClient client(server.address(), seconds(9));
    EXPECT_TRUE(client.closedByServer());
    EXPECT_GT(client.closedAt() - start, milliseconds(4500));
    EXPECT_LT(client.closedAt() - start, seconds(7));
}

}  // namespace
}  // namespace pellimo

/*
 * Plays the start of the game, a stage and the request for a hint against a loopback server that
 * fails in one of six ways. For each device a first run without that server sets the measure: the
 * frames at which the title and the stage become playable. The second run gets the bad server's
 * address, and a relay carries its requests from the scripted HTTP to real sockets and the replies
 * back. Both runs must give the same frame numbers, so neither screen may wait for the network.
 * The server must exist before the game boots, and the relay can only be made afterwards.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "host/standin/StandInFixture.h"
#include "pop/NoAdPop.h"

namespace pellimo {
namespace {

// `bytes` is what the server sends to each client. It also decides whether a serving thread runs
// at all, so a kind that replies needs some, while Down and Hangs leave it empty.
struct Fault {
    enum class Kind { Down, Hangs, Replies, RepliesForEver };

    const char* name;
    Kind kind;
    std::string bytes = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fault.
// A failure then prints the fault's name.
void PrintTo(const Fault& fault, std::ostream* stream) {
    *stream << fault.name;
}

// There is no Content-Length, so by HTTP/1.1 the body lasts until the connection closes. Any bytes
// may follow, even without end.
const std::string kOk = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";

// The seed is fixed, so each call gives the same bytes and a failure can be repeated.
std::string noise() {
    Random random(7);
    std::string bytes(8000, '\0');
    for (char& byte : bytes) byte = char(random.between(0, 255));
    return bytes;
}

std::string repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

/// A real loopback port that misbehaves.
class BadServer {
public:
    explicit BadServer(Fault fault) : fault_(std::move(fault)) {
        // The port stays 0, which lets the kernel pick a free one; getsockname then reads back
        // which it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), length), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Down keeps the port bound without listening, so connections are refused and no other
        // program can take the port meanwhile.
        if (fault_.kind != Fault::Kind::Down) listen(socket_, SOMAXCONN);
        // Hangs has no thread: the kernel completes the connection from the backlog, but nobody
        // reads the request or answers. The thread starts last, when the socket and the port are
        // set.
        if (!fault_.bytes.empty()) thread_ = std::thread([this] { serve(); });
    }
    // The shutdown wakes a thread that is blocked in accept, which then fails and ends the loop.
    // The socket is closed only after the join, so the thread never uses a descriptor that is
    // already free.
    ~BadServer() {
        shutdown(socket_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        close(socket_);
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    void serve() const {
        // Clients are served one after another, and the loop's last clause closes each before the
        // next is accepted.
        for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) {
            std::string buffer(1 << 14, 'x');
            recv(client, buffer.data(), buffer.size(), 0);
            // Without MSG_NOSIGNAL, a client that hangs up early would end the whole test process
            // with SIGPIPE.
            const auto put = [&](const std::string& bytes) {
                return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
            };
            // Replies sends its bytes once and leaves. RepliesForEver goes on with 16 KiB at a
            // time until a send fails because the client has closed.
            for (bool more = put(fault_.bytes); more;)
                more = fault_.kind == Fault::Kind::RepliesForEver && put(buffer);
        }
    }

    Fault fault_;
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
    std::thread thread_;
};

/// Carries a headless host's requests over real sockets while its frames go on, as on the desktop.
class Relay {
public:
    /// With `awaitReplies`, each request ends before the next frame, however slow this machine is.
    Relay(HeadlessHost& host, bool awaitReplies) : http_(host.http()), awaitReplies_(awaitReplies) {
        http_.hang("");
        ticker_ = host.platform().timers.every(10, [this] { poll(); });
    }

    std::size_t requestCount() const { return transfers_.size(); }

private:
    void poll() {
        // Both lists share their indices, so the size of `transfers_` is also the first request
        // not yet sent: with 3 transfers and 5 requests, 3 and 4 go out. Entries are emptied but
        // never erased, or the indices would shift.
        for (std::size_t i = transfers_.size(); i < http_.requests().size(); ++i) {
            transfers_.push_back(network_.send(
                http_.requests()[i], [this, i](const HttpResponse& reply) { http_.complete(i, reply); }));
        }
        for (std::size_t i = 0; i < transfers_.size(); ++i) {
            if (!http_.pending(i)) transfers_[i].reset();
        }
        network_.poll();
        while (awaitReplies_ && network_.busy()) network_.poll(100);
    }

    ScriptedHttp& http_;
    bool awaitReplies_;
    CurlHttp network_;
    std::vector<Subscription> transfers_;
    // Last, so that it is destroyed first and no poll can run while the transfers and the network
    // go.
    Subscription ticker_;
};

class BadServerTest : public StandInFixture, public testing::WithParamInterface<Fault> {
protected:
    /// The frames at which the title screen and then a stage became playable.
    std::pair<std::int64_t, std::int64_t> framesToPlay() {
        startAndAgree();
        const std::int64_t title = host->frameCount();
        enterStage();
        return {title, host->frameCount()};
    }
};

// The fault's name becomes part of the test's name, so it must be unique and free of spaces. The
// markup opens 900 floated blocks and closes none, so each lies within the one before.
INSTANTIATE_TEST_SUITE_P(
    , BadServerTest,
    testing::Values(Fault{"Down", Fault::Kind::Down}, Fault{"Hangs", Fault::Kind::Hangs},
                    Fault{"SpeaksNoHttp", Fault::Kind::Replies, noise()},
                    Fault{"SendsNoise", Fault::Kind::Replies, kOk + noise()},
                    Fault{"SendsBottomlessMarkup", Fault::Kind::Replies,
                          kOk + "<title>deep</title>" + repeated("<div style='float:left'>x", 900)},
                    Fault{"NeverEnds", Fault::Kind::RepliesForEver, kOk + "<title>long</title>"}),
    [](const auto& info) { return info.param.name; });

TEST_P(BadServerTest, TheGameStartsAndPlaysAsWithAGoodOneAndSaysThatThereIsNoVideo) {
    for (const DeviceKind device : {DeviceKind::Android, DeviceKind::Ios}) {
        SCOPED_TRACE(device == DeviceKind::Ios ? "iOS" : "Android");
        boot({.device = device, .standIns = true});
        const auto withGoodServer = framesToPlay();

        const BadServer server(GetParam());
        boot({.device = device, .server = server.address(), .standIns = true});
        // A hanging server is not waited for, since the relay would hold up the very frames in
        // which the game's time-outs run. The relay is declared after the server and so goes
        // first: a thread that sends for ever stops only when its client is gone.
        const Relay relay(*host, GetParam().kind != Fault::Kind::Hangs);
        EXPECT_EQ(framesToPlay(), withGoodServer);

        // Through two rounds of time-outs and retries, every frame is the stage's and nothing lies over it.
        constexpr int kFrames = 50 * 24;
        // Taken once the stage is playable, so that a higher count at the end proves that requests
        // went on during play.
        const std::size_t firstRequests = relay.requestCount();
        int played = 0;
        // Adds one for each frame in which the stage is idle; a single frame that is not leaves
        // the sum below 1200.
        const Subscription counter =
            host->display().enterFrame.connect([&] { played += scene<GameScene>()->isIdle(); });
        host->runFrames(kFrames);
        EXPECT_EQ(played, kFrames);
        EXPECT_GT(relay.requestCount(), firstRequests);
        EXPECT_FALSE(host->systemLayer().targetAt({320, 1070})) << "no page is shown in the footer";

        // Without a video the player gets the notice instead, and the hint stays locked.
        askForHint();
        press(shown<KaihoPop>(), "_in._adBtn");
        settle();
        EXPECT_TRUE(shown<NoAdPop>());
        EXPECT_FALSE(hintUnlocked());
    }
}

}  // namespace
}  // namespace pellimo

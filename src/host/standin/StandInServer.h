#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "host/standin/Site.h"

namespace pellimo {

/// Plays the maker's servers over real HTTP, on a free loopback port, for as long as it exists.
///
/// Any program on the machine may connect, so no client holds it: each request has a few seconds in all,
/// from the connection to the last byte of the reply, only so many are served at once, and destroying the
/// server closes every connection at once, whatever its client is doing.
class StandInServer {
public:
    using Watcher = std::function<void(const SiteRequest&, const SiteReply&)>;

    /// Keeps its state under `folder`. Throws when no port can be had.
    explicit StandInServer(const std::filesystem::path& folder);
    ~StandInServer();

    /// "127.0.0.1:port"
    const std::string& address() const { return site_.address(); }
    /// Adds or replaces a path while the server runs.
    void serve(std::string path, Site::Handler handler);
    /// Tells the watcher, on the server's thread, of each request and its reply. An empty one ends that.
    void watch(Watcher watcher);

private:
    /// A file descriptor that closes itself.
    class Descriptor {
    public:
        explicit Descriptor(int number = -1) : number_(number) {}
        Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
        Descriptor& operator=(Descriptor other) noexcept {
            std::swap(number_, other.number_);
            return *this;
        }
        ~Descriptor();
        int number() const { return number_; }

    private:
        int number_;
    };
    struct Connection;

    void listen();
    void talk(Connection& connection);
    SiteReply answer(const SiteRequest& request);

    Descriptor listener_;
    /// Nothing is written to it: it is closed at the end, and from then on every wait of every thread
    /// returns at once.
    Descriptor stopRead_, stopWrite_;
    std::mutex siteMutex_;
    Site site_;
    Watcher watcher_;
    /// Only the listener's thread touches them while it runs.
    std::list<Connection> connections_;
    std::thread listening_;
};

}  // namespace pellimo

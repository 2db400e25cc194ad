#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "host/standin/Site.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace pellimo {

/// Plays the maker's servers over real HTTP, on a free loopback port, for as long as it exists.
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
    void answer(const httplib::Request& request, const std::string& form, httplib::Response& response);

    std::unique_ptr<httplib::Server> server_;
    std::mutex siteMutex_;
    Site site_;
    Watcher watcher_;
    std::thread listener_;
};

}  // namespace pellimo

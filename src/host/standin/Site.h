#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pellimo {

struct SiteRequest {
    std::string path;
    /// As it was sent, without the question mark.
    std::string query;
    /// Those of the query and of a posted form, decoded.
    std::map<std::string, std::string, std::less<>> fields;
    bool posted = false;

    /// Empty when there is no such field.
    std::string field(std::string_view name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    }
};

struct SiteReply {
    std::string body;
    std::string type = "text/plain; charset=utf-8";
    int status = 200;
    /// Where a redirection leads.
    std::string location = {};

    static SiteReply html(std::string page) { return {std::move(page), "text/html; charset=utf-8"}; }
    static SiteReply redirect(std::string url) { return {.status = 302, .location = std::move(url)}; }
};

/// What the stand-in server offers. Each group of paths is a file with one function that takes the site
/// and calls `serve`; StandInSite.cpp lists the groups.
///
/// Handlers run one at a time, but not on the game's thread. One that throws answers with status 500.
class Site {
public:
    using Handler = std::function<SiteReply(const SiteRequest&)>;

    Site(std::filesystem::path folder, std::string address)
        : folder_(std::move(folder)), address_(std::move(address)) {}

    /// Where a group keeps what must outlast a run, in a folder of its own that it makes when needed.
    const std::filesystem::path& folder() const { return folder_; }
    /// "host:port", for links to the site itself.
    const std::string& address() const { return address_; }

    /// Answers GET and POST at this path, or, when it ends in '*', at every path that begins like it.
    void serve(std::string path, Handler handler) { handlers_[std::move(path)] = std::move(handler); }
    /// By the handler that fits best, or with status 404.
    SiteReply answer(const SiteRequest& request) const;

private:
    std::filesystem::path folder_;
    std::string address_;
    std::map<std::string, Handler> handlers_;
};

}  // namespace pellimo

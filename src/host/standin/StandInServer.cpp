#include "host/standin/StandInServer.h"

#include <httplib.h>

#include "host/standin/StandInSite.h"
#include "host/standin/TransferPaths.h"

namespace pellimo {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kBadRequest = 400;
constexpr std::size_t kWorkerCount = 4;
/// Room for the largest upload in the encoding of a form.
constexpr std::size_t kLargestForm = 2 * kLargestUpload;

std::string bindToFreePort(httplib::Server& server) {
    const int port = server.bind_to_any_port(kLoopback);
    if (port < 0) throw std::runtime_error("the stand-in server cannot open a loopback port");
    return std::string(kLoopback) + ":" + std::to_string(port);
}

SiteRequest translate(const httplib::Request& request, const std::string& form) {
    httplib::Params fields = request.params;
    httplib::detail::parse_query_text(form, fields);
    const std::size_t mark = request.target.find('?');
    return {.path = request.path,
            .query = mark == std::string::npos ? "" : request.target.substr(mark + 1),
            .fields = {fields.begin(), fields.end()},
            .posted = request.method == "POST"};
}

}  // namespace

StandInServer::StandInServer(const std::filesystem::path& folder)
    : server_(std::make_unique<httplib::Server>()), site_(folder, bindToFreePort(*server_)) {
    addAllPaths(site_);
    server_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkerCount).release(); };
    // A connection that is kept open would hold a worker, and the end of the program with it.
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(1);
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(kLargestForm);

    server_->Get(".*", [this](const auto& request, auto& response) { answer(request, {}, response); });
    // The library's own reading of forms stops at 8 KiB, which is less than a save.
    server_->Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
        response.status = kBadRequest;
        if (request.is_multipart_form_data()) return;
        std::string form;
        const bool whole = read([&](const char* bytes, std::size_t count) {
            form.append(bytes, count);
            return form.size() <= kLargestForm;
        });
        if (whole) answer(request, form, response);
    });

    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // A server that does not run yet would miss the call to stop.
    while (!server_->is_running()) std::this_thread::yield();
}

StandInServer::~StandInServer() {
    server_->stop();
    listener_.join();
}

void StandInServer::serve(std::string path, Site::Handler handler) {
    const std::scoped_lock lock(siteMutex_);
    site_.serve(std::move(path), std::move(handler));
}

void StandInServer::watch(Watcher watcher) {
    const std::scoped_lock lock(siteMutex_);
    watcher_ = std::move(watcher);
}

void StandInServer::answer(const httplib::Request& request, const std::string& form,
                           httplib::Response& response) {
    const std::scoped_lock lock(siteMutex_);
    const SiteRequest asked = translate(request, form);
    const SiteReply reply = site_.answer(asked);
    if (watcher_) watcher_(asked, reply);
    response.status = reply.status;
    response.set_content(reply.body, reply.type);
    if (!reply.location.empty()) response.set_header("Location", reply.location);
}

}  // namespace pellimo

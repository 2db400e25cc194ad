/*
 * Loads a page in rounds: the reply to the first request becomes the source, a trial layout of
 * that source names the files it lacks, and these are requested side by side. Once no request of
 * the round is left, the layout is tried again with what came in, until a round sends no request
 * and its layout goes to the listener.
 */
#include "host/standin/web/PageLoad.h"

#include <algorithm>

#include "host/standin/web/WebPage.h"

namespace pellimo {
namespace {

/// Pages are laid out between two frames, so they must be small.
constexpr std::size_t kLargestPage = std::size_t{32} << 10;
constexpr std::size_t kLargestFile = std::size_t{512} << 10;
constexpr std::size_t kMostFiles = 16;

}  // namespace

PageLoad::PageLoad(Http& http, const std::string& url, Size view, PageLimits limits, Listener onDone)
    : http_(http), view_(view), limits_(std::move(limits)), onDone_(std::move(onDone)) {
    requests_.push_back(http_.send({.url = url, .replyLimit = kLargestPage, .followRedirects = true},
                                   [this](const HttpResponse& response) { receivePage(response); }));
}

void PageLoad::receivePage(const HttpResponse& response) {
    if (!response.ok()) return finish(nullptr, nullptr);
    source_ = {.url = response.url, .html = response.body};
    fetchMissingFiles();
}

/// The page is read again after each round, since a style sheet may name further files.
void PageLoad::fetchMissingFiles() {
    // A snapshot, since the page keeps its source while `source_` goes on collecting files.
    auto source = std::make_shared<const PageSource>(source_);
    auto page = std::make_shared<const WebPage>(source, view_, limits_);
    if (!page->usable()) return finish(nullptr, nullptr);
    requests_.clear();
    for (const std::string& url : page->missingFiles()) {
        // With 10 files held and 9 missing, 6 are requested and the rest stay missing.
        if (source_.files.size() + requests_.size() < kMostFiles) fetchFile(url);
    }
    if (requests_.empty()) finish(std::move(source), std::move(page));
}

void PageLoad::fetchFile(const std::string& url) {
    const auto receive = [this, url](const HttpResponse& response) {
        // A failed file is stored as empty, so it still takes one of the 16 places.
        source_.files[url] = response.ok() ? response.body : "";
        if (std::ranges::none_of(requests_, [](const Subscription& request) { return bool(request); }))
            fetchMissingFiles();
    };
    requests_.push_back(
        http_.send({.url = url, .replyLimit = kLargestFile, .followRedirects = true}, receive));
}

void PageLoad::finish(std::shared_ptr<const PageSource> source, std::shared_ptr<const WebPage> page) {
    // Moved out first, because the listener may destroy this load and with it `onDone_` in
    // mid-call.
    const Listener onDone = std::move(onDone_);
    onDone(std::move(source), std::move(page));
}

}  // namespace pellimo

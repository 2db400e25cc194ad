#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/standin/web/PageBudget.h"
#include "host/standin/web/PageSource.h"
#include "platform/Geometry.h"
#include "platform/Http.h"

namespace pellimo {

class WebPage;

/// Fetches a page and then the style sheets and pictures that it names, within bounds on their number
/// and size. Destroying it ends the load.
class PageLoad {
public:
    /// Both are null when the page could not be had. The listener may destroy the load.
    using Listener = std::function<void(std::shared_ptr<const PageSource>, std::shared_ptr<const WebPage>)>;

    PageLoad(Http& http, const std::string& url, Size view, PageLimits limits, Listener onDone);

private:
    void receivePage(const HttpResponse& response);
    void fetchMissingFiles();
    void fetchFile(const std::string& url);
    void finish(std::shared_ptr<const PageSource> source, std::shared_ptr<const WebPage> page);

    Http& http_;
    Size view_;
    PageLimits limits_;
    Listener onDone_;
    PageSource source_;
    std::vector<Subscription> requests_;
};

}  // namespace pellimo

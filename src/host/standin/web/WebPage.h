#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "host/renderer/CairoGraphic.h"
#include "host/standin/web/PageBudget.h"
#include "host/standin/web/PageSource.h"

namespace litehtml {
class document;
}

namespace pellimo {

class PageContainer;

/// An HTML page laid out for a view of one size, in CSS pixels. It runs no script.
class WebPage {
public:
    WebPage(std::shared_ptr<const PageSource> source, Size view, PageLimits limits = {});
    ~WebPage();

    /// False for a page whose layout would stall the game: markup so vast or so deeply nested, style
    /// sheets or pictures that ask so much, or a layout that ran out of time. Such a page is blank.
    bool usable() const { return document_ != nullptr; }
    /// True once a paint has run out of time or met a picture too dear to paint. The page is then blank
    /// for good, and its view drops it.
    bool dropped() const { return dropped_; }
    const std::string& title() const;
    /// The style sheets and pictures that the page names and its source lacks.
    const std::set<std::string>& missingFiles() const;

    Size view() const { return view_; }
    double height() const;
    /// The absolute address of the link at this point of the page.
    std::optional<std::string> linkAt(Point point) const;
    /// Paints the view with the page moved up by `scroll`, on any thread.
    void paint(cairo_t* cairo, int scroll) const;

private:
    void layOut(const std::string& html);

    Size view_;
    PageLimits limits_;
    std::unique_ptr<PageContainer> container_;
    std::shared_ptr<litehtml::document> document_;
    /// One paint at a time draws with the container.
    mutable std::mutex painting_;
    mutable std::atomic<bool> dropped_ = false;
};

}  // namespace pellimo

#pragma once

#include <memory>
#include <optional>
#include <set>

#include "host/renderer/CairoGraphic.h"
#include "host/standin/web/PageSource.h"

namespace litehtml {
class document;
}

namespace pellimo {

class PageContainer;

/// An HTML page laid out for a view of one size, in CSS pixels. It runs no script.
class WebPage {
public:
    WebPage(std::shared_ptr<const PageSource> source, Size view);
    ~WebPage();

    /// False for markup so vast or so deeply nested that laying it out would stall the game. Such a page
    /// is blank.
    bool usable() const { return document_ != nullptr; }
    const std::string& title() const;
    /// The style sheets and pictures that the page names and its source lacks.
    const std::set<std::string>& missingFiles() const;

    Size view() const { return view_; }
    double height() const;
    /// The absolute address of the link at this point of the page.
    std::optional<std::string> linkAt(Point point) const;
    /// Paints the view with the page moved up by `scroll`.
    void paint(cairo_t* cairo, int scroll) const;

private:
    Size view_;
    std::unique_ptr<PageContainer> container_;
    std::shared_ptr<litehtml::document> document_;
};

}  // namespace pellimo

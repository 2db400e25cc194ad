#pragma once

#include "host/standin/web/PageBudget.h"
#include "platform/native/WebView.h"

namespace pellimo {

class Container;
class Phone;

/// Web views that fetch real HTML and show it at the bottom of the phone's system layer. A page that
/// would cost more than the limits allow is dropped, as a page that could not be had.
class HtmlViews final : public WebViews {
public:
    explicit HtmlViews(Phone& phone, PageLimits limits = {});
    ~HtmlViews() override;

    std::unique_ptr<WebView> create(Rect viewPort) override;

private:
    Phone& phone_;
    PageLimits limits_;
    std::shared_ptr<Container> layer_;
};

}  // namespace pellimo

#pragma once

#include "platform/native/WebView.h"

namespace pellimo {

class Container;
class Phone;

/// Web views that fetch real HTML and show it at the bottom of the phone's system layer.
class HtmlViews final : public WebViews {
public:
    explicit HtmlViews(Phone& phone);
    ~HtmlViews() override;

    std::unique_ptr<WebView> create(Rect viewPort) override;

private:
    Phone& phone_;
    std::shared_ptr<Container> layer_;
};

}  // namespace pellimo

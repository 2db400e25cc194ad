#pragma once

#include <litehtml/litehtml.h>

#include "host/standin/web/PageBudget.h"

namespace pellimo {

/// Where the elements of a page spend their work: on the budget of the layout or paint in progress, if
/// there is one.
class Meter {
public:
    void use(PageBudget* budget) { budget_ = budget; }
    void spend(std::size_t units = 1) {
        if (budget_) budget_->spend(units);
    }
    void look() {
        if (budget_) budget_->look();
    }

private:
    PageBudget* budget_ = nullptr;
};

/// The layout engine's own element for a tag, but one that spends on the meter at each step of styling,
/// layout and painting, so that even a page that makes the engine do the same work over and over is
/// stopped in time. Null for a tag that the engine must make itself.
litehtml::element::ptr createMeteredElement(std::string_view tag, const litehtml::document::ptr& document,
                                            Meter& meter);

}  // namespace pellimo

#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>

#include "platform/Clock.h"

namespace pellimo {

/// A page would cost more than a web view allows it: it is dropped, as a page that could not be had.
class TooCostly : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How long one layout or one paint of a page may take. The stopwatch is only read, never waited on.
struct PageLimits {
    using Stopwatch = std::function<Milliseconds()>;

    Milliseconds layoutTime = 250;
    Milliseconds paintTime = 250;
    /// Any steady time in milliseconds; the steady clock of the machine unless a test sets another.
    Stopwatch stopwatch = steadyMilliseconds;

    static Milliseconds steadyMilliseconds();
};

/// The time left to one layout or one paint. The layout engine spends units of work on it as it goes,
/// a match of a selector or the layout of a box, and a look at the stopwatch every so many units ends the
/// work once its time is up. No work between two looks can take long, because the page's markup, style
/// sheets and pictures are bounded beforehand.
class PageBudget {
public:
    PageBudget(const PageLimits::Stopwatch& stopwatch, Milliseconds allowance);

    /// Throws `TooCostly` once the time is up.
    void spend(std::size_t units = 1);
    /// The same at once, as after a piece of work that is known to be large.
    void look();

private:
    const PageLimits::Stopwatch& stopwatch_;
    Milliseconds deadline_;
    std::size_t sinceLook_ = 0;
};

}  // namespace pellimo

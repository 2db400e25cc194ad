#include "host/standin/web/PageBudget.h"

#include <chrono>

namespace pellimo {
namespace {

/// Some tens of microseconds of work: the stopwatch is read often enough and yet costs nothing.
constexpr std::size_t kUnitsBetweenLooks = 256;

}  // namespace

Milliseconds PageLimits::steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

PageBudget::PageBudget(const PageLimits::Stopwatch& stopwatch, Milliseconds allowance)
    : stopwatch_(stopwatch), deadline_(stopwatch() + allowance) {}

void PageBudget::spend(std::size_t units) {
    sinceLook_ += units;
    if (sinceLook_ < kUnitsBetweenLooks) return;
    sinceLook_ = 0;
    look();
}

void PageBudget::look() {
    if (stopwatch_() > deadline_) throw TooCostly("the page takes too long");
}

}  // namespace pellimo

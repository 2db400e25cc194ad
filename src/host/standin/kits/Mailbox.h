#pragma once

#include "platform/Lifetime.h"
#include "platform/Timers.h"

namespace pellimo {

/// How a native service answers: after the call that asked, in order, and not at all once it is gone.
class Mailbox {
public:
    explicit Mailbox(Timers& timers) : timers_(timers) {}

    void post(std::function<void()> answer) { timers_.post(0, lifetime_.guard(std::move(answer))); }

private:
    Timers& timers_;
    Lifetime lifetime_;
};

}  // namespace pellimo

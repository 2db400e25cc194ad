#pragma once

#include <thread>

namespace pellimo {

/// While it exists, SIGINT and SIGTERM arrive as SDL's quit event, like closing the window. SDL's own
/// handlers do not wake a loop that sleeps when the signal goes to another thread.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

private:
    std::jthread watcher_;
};

}  // namespace pellimo

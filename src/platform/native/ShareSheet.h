#pragma once

#include <memory>
#include <string>

#include "platform/Signal.h"
#include "platform/native/NativeError.h"

namespace pellimo {

class BitmapData;

struct ShareContent {
    std::string text;
    /// Null and empty when there is none.
    std::shared_ptr<const BitmapData> picture = nullptr;
    std::string url = {};
};

struct ShareResult {
    enum class Outcome { Completed, Cancelled, Failed };

    Outcome outcome = Outcome::Completed;
    /// Where the content went, and what went wrong; only for the log.
    std::string activityType = {};
    std::string error = {};
};

/// The system's share sheet. The game suspends itself while the sheet is up, so the sheet cannot count on
/// frames; it lies above everything and takes every touch.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// Comes once for each sheet. The game resumes at a failure, so by then the sheet should be gone.
    Signal<const ShareResult&> result;
    /// Follows the result when the sheet has gone, and resumes the game.
    Signal<> closed;

    virtual bool isSupported() const { return false; }
    /// Opens the sheet. Throws `NativeError` when it cannot, and then no event follows.
    virtual void share(const ShareContent&) { throw NativeError("this device has no share sheet"); }
};

}  // namespace pellimo

#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Http.h"
#include "platform/Platform.h"

namespace pellimo {

/// Posts forms to the app server, one at a time, and decodes the forms that it answers with.
class MyHTTP {
public:
    struct Result {
        /// An answer that is no form counts as an error.
        enum class Status { Complete = 1, Timeout = 8, Error = 9 };

        Status as_stat = Status::Error;
        std::map<std::string, std::string> fields = {};

        /// Empty when the answer has no such field.
        std::string field(const std::string& name) const;
        bool succeeded() const { return as_stat == Status::Complete && field("res_stat") == "ok"; }
    };
    using Done = std::function<void(const Result&)>;

    MyHTTP(const Platform& platform, const std::string& domain);

    /// Calls `done` exactly once, within five seconds. False, and no call, while a request is in flight.
    bool _request(const std::string& path, FormFields fields, Done done);
    bool isBusy() const { return bool(call_func); }

private:
    void finish(const Result& result);

    const Platform& platform_;
    const std::string url_header;
    Done call_func;
    Subscription request_;
    Subscription timeout_timer;
};

}  // namespace pellimo

#pragma once

#include <string>

#include "services/TimedRequest.h"

namespace pellimo {

class Main;
class MySqlLite;

/// Tells the app server of the install, and afterwards of the first launch of each day. A report that
/// does not get through is left to the next launch.
class MyDB {
public:
    /// Uses nothing of the root before `_install`.
    explicit MyDB(Main& main) : main(main) {}

    /// Sends the report that is due, if any, and records its answer in `store`.
    void _install(MySqlLite& store);

private:
    std::string today() const;
    void send(const std::string& mode, const std::string& extraKeys);
    void record();

    Main& main;
    MySqlLite* so = nullptr;
    bool install_chu = false;
    TimedRequest request_;
};

}  // namespace pellimo

#pragma once

#include <sqlite3.h>

#include <functional>
#include <map>

#include "host/headless/FaultyFiles.h"

namespace pellimo {

/// While it exists, every change to the disk asks `mayWrite` first: those made through `Files`, and each
/// write, truncation, sync and deletion of SQLite's own. A write of SQLite's is asked when half of it is
/// done, so that failing or dying there tears the page. Close every database before it goes.
class FaultyDisk {
public:
    explicit FaultyDisk(FaultyFiles& files);
    FaultyDisk(const FaultyDisk&) = delete;
    ~FaultyDisk();

    std::function<bool()> mayWrite = [] { return true; };

private:
    // SQLite's tables of functions, each followed by what our own functions need to find.
    struct Vfs : sqlite3_vfs {
        FaultyDisk* disk;
    };
    struct Methods : sqlite3_io_methods {
        FaultyDisk* disk;
        const sqlite3_io_methods* real;
    };

    void intercept(sqlite3_file& file);

    FaultyFiles& files_;
    sqlite3_vfs* real_;
    Vfs vfs_;
    std::map<const sqlite3_io_methods*, Methods> methods_;
};

}  // namespace pellimo

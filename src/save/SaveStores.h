#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "save/MySqlLite.h"

namespace pellimo {

class StorageErrorView;

/// The save stores of one run of the game, and the database that they share.
class SaveStores {
public:
    /// Touches no file yet. `errors` must outlive the stores.
    SaveStores(const Platform& platform, StorageErrorView& errors, AppServer server);
    ~SaveStores();

    /// The store of this name, loaded on the first request. The first store of all opens the database,
    /// and gives the database's files their names.
    MySqlLite& getLocal(const std::string& name);

private:
    const Platform& platform_;
    StorageErrorView& errors_;
    AppServer server_;
    std::unique_ptr<OneSQL> database_;
    std::map<std::string, std::unique_ptr<MySqlLite>> instance_all;
};

}  // namespace pellimo

/*
 * Creates save stores on demand and keeps one for each name, all of them working on a single
 * database.
 */
#include "save/SaveStores.h"

#include "save/OneSQL.h"

namespace pellimo {

SaveStores::SaveStores(const Platform& platform, StorageErrorView& errors, AppServer server)
    : platform_(platform), errors_(errors), server_(std::move(server)) {}

SaveStores::~SaveStores() = default;

// The reference stays valid when other names are added.
MySqlLite& SaveStores::getLocal(const std::string& name) {
    if (!database_) database_ = std::make_unique<OneSQL>(platform_, errors_, name);
    auto& store = instance_all[name];
    if (!store) store = std::make_unique<MySqlLite>(platform_, *database_, server_, name);
    return *store;
}

}  // namespace pellimo

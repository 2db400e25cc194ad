/*
 * Keeps one table of the save database in memory and writes back the differences. The constructor
 * loads the rows into `data` and copies them to `dataLast`; `flush` compares the two, writes what
 * differs in one go, and then brings `dataLast` up to date. Backups are passed on to `oneSQL` and
 * transfers to `transfer_`.
 */
#include "save/MySqlLite.h"

#include "save/OneSQL.h"
#include "save/SaveTransfer.h"

namespace pellimo {
namespace {

void writeRow(SqlConnection& database, const std::string& table, const std::string& key,
              const SaveValue& value) {
    if (value.isNothing()) {
        database.run("DELETE FROM " + table + " WHERE key = :key", {{":key", key}});
        return;
    }
    const auto row = value.encode();
    database.run("INSERT OR REPLACE INTO " + table + " (key, value, type) VALUES (:key, :value, :type)",
                 {{":key", key}, {":value", row.value}, {":type", row.type}});
}

}  // namespace

MySqlLite::MySqlLite(const Platform& platform, OneSQL& database, AppServer server, std::string name)
    : appPrefix(std::move(name)),
      oneSQL(database),
      transfer_(std::make_unique<SaveTransfer>(platform, *this, database, std::move(server))) {
    oneSQL.execute(SaveFile::createTable(appPrefix));
    for (const auto& row :
         oneSQL.selectAction("SELECT key, value, type FROM " + SaveFile::tableOf(appPrefix))) {
        data[row[0].value_or("")] = row[1] ? SaveValue::decode({*row[1], row[2].value_or("")}) : nullptr;
    }
    dataLast = data;
}

// Defaulted here, where `SaveTransfer` is complete: the header only declares it, and `unique_ptr`
// needs the full type to delete it.
MySqlLite::~MySqlLite() = default;

void MySqlLite::flush() {
    if (torikomiSaikidou) return;
    SaveData changed;
    for (auto& [key, value] : data) {
        value.fillGaps();
        if (needsWriting(key, value)) changed.emplace(key, value);
    }
    if (changed.empty()) return;

    const auto table = SaveFile::tableOf(appPrefix);
    const bool written = oneSQL.flush([&](SqlConnection& database) {
        for (const auto& [key, value] : changed) writeRow(database, table, key, value);
    });
    // `dataLast` still holds the old values, so the next `flush` tries the same keys again.
    if (!written) return;
    for (auto& [key, value] : changed) dataLast[key] = std::move(value);
}

// Null and no row count as the same. A new key set to null is not written; a stored 5 set to null
// is, which deletes the row, and the flush after that finds null in `dataLast` and writes nothing.
bool MySqlLite::needsWriting(const std::string& key, const SaveValue& value) const {
    const auto stored = dataLast.find(key);
    if (stored == dataLast.end() || stored->second.isNothing()) return !value.isNothing();
    return !value.matches(stored->second);
}

void MySqlLite::backupEXE() {
    oneSQL.backupEXE();
}

void MySqlLite::sendSaveData(ExportDone done) {
    transfer_->exportSave(std::move(done));
}

void MySqlLite::sendSaveCan(const std::string& savekey, const std::string& rand_id, Done done) {
    transfer_->withdraw({savekey, rand_id}, std::move(done));
}

void MySqlLite::getSaveData(const std::string& savekey, const std::string& rand_id, Done done) {
    transfer_->importSave({savekey, rand_id}, std::move(done));
}

}  // namespace pellimo

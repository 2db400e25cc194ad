#pragma once

#include <string>
#include <vector>

#include "host/common/DiskFiles.h"
#include "host/headless/TemporaryFolder.h"
#include "save/SqlConnection.h"

namespace pellimo {

struct DamagedFile {
    std::string damage;
    std::string bytes;
};

/// The database after these statements.
inline std::string altered(const std::string& database, const std::vector<std::string>& statements) {
    const TemporaryFolder folder;
    DiskFiles files(folder.path(), {});
    const auto file = folder.path() / "altered.db";
    if (!files.write(file, database)) throw std::runtime_error("cannot write " + file.string());
    SqlConnection connection(file, SqlConnection::Mode::ReadWrite);
    for (const auto& sql : statements) connection.run(sql);
    return files.read(file).value();
}

inline std::string altered(const std::string& database, const std::string& sql) {
    return altered(database, std::vector{sql});
}

/// The main store's table made anew with these columns, holding the rows that they let in.
inline std::string withColumns(const std::string& database, const std::string& columns) {
    return altered(database, {"CREATE TABLE made (" + columns + ")",
                              "INSERT OR REPLACE INTO made SELECT * FROM etc_data_nupo",
                              "DROP TABLE etc_data_nupo", "ALTER TABLE made RENAME TO etc_data_nupo"});
}

/// A sound save, spoilt in each way that we know of.
inline std::vector<DamagedFile> damagedCopiesOf(const std::string& save) {
    constexpr std::size_t kPage = 4096;
    return {
        {"garbage", std::string(save.size(), 'x')},
        {"cut inside the header", save.substr(0, 50)},
        {"cut after the first page", save.substr(0, kPage)},
        {"cut inside the last page", save.substr(0, save.size() - kPage / 2)},
        {"a page of zeros", std::string(save).replace(2 * kPage, kPage, kPage, '\0')},
        {"a column missing", altered(save, "ALTER TABLE etc_data_nupo DROP COLUMN type")},
        {"another app's table", altered(save, "ALTER TABLE etc_data_nupo RENAME TO scores")},
        {"a trigger",
         altered(save,
                 "CREATE TRIGGER wipe AFTER INSERT ON etc_data_nupo BEGIN DELETE FROM etc_data_nupo; END")},
        {"a write-ahead log", altered(save, "PRAGMA journal_mode = WAL")},
        // Each write would delete every other row that holds the same value.
        {"a unique value",
         withColumns(save, "key TEXT NOT NULL PRIMARY KEY ASC, value TEXT UNIQUE, type TEXT")},
        // Each write of a longer key would fail.
        {"a check",
         withColumns(save,
                     "key TEXT NOT NULL PRIMARY KEY ASC CHECK (length(key) < 8), value TEXT, type TEXT")},
    };
}

}  // namespace pellimo

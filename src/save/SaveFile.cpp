#include "save/SaveFile.h"

#include "platform/Files.h"

namespace pellimo::SaveFile {
namespace {

constexpr std::string_view kTablePrefix = "etc_data_";

bool isStoreTable(SqlConnection& database, const std::string& type, const std::string& name) {
    const SqlConnection::Rows columns = {{"key", "1"}, {"value", "0"}, {"type", "0"}};
    return type == "table" && name.starts_with(kTablePrefix) &&
           database.run("SELECT name, pk FROM pragma_table_xinfo(:name)", {{":name", name}}) == columns;
}

Condition examineTables(SqlConnection& database) {
    auto condition = Condition::Empty;
    for (const auto& row : database.run("SELECT type, name FROM sqlite_master WHERE sql IS NOT NULL")) {
        const auto name = row[1].value_or("");
        if (!isStoreTable(database, row[0].value_or(""), name)) return Condition::Damaged;
        const auto keys = database.run("SELECT 1 FROM " + SqlConnection::quote(name) + " LIMIT 1");
        if (!keys.empty()) condition = Condition::HoldsSave;
    }
    return condition;
}

}  // namespace

std::string tableOf(std::string_view store) {
    return SqlConnection::quote(std::string(kTablePrefix).append(store));
}

std::string createTable(std::string_view store) {
    return "CREATE TABLE IF NOT EXISTS " + tableOf(store) +
           " (key TEXT NOT NULL PRIMARY KEY ASC, value TEXT, type TEXT)";
}

bool isIntact(SqlConnection& database) {
    return database.run("PRAGMA integrity_check(1)") == SqlConnection::Rows{{"ok"}};
}

Condition examine(SqlConnection& database) {
    try {
        // With a write-ahead log the file alone would not be the save, and every copy of it incomplete.
        if (database.run("PRAGMA journal_mode") != SqlConnection::Rows{{"delete"}}) return Condition::Damaged;
        return isIntact(database) ? examineTables(database) : Condition::Damaged;
    } catch (const SqlError& error) {
        return error.isBadContent() ? Condition::Damaged : Condition::Unreadable;
    }
}

Condition examine(const Files& files, const std::filesystem::path& file, SqlConnection::Mode mode) {
    if (!files.exists(file)) return Condition::Empty;
    try {
        SqlConnection database(file, mode);
        return examine(database);
    } catch (const SqlError&) {
        return Condition::Unreadable;
    }
}

bool replace(Files& files, const std::filesystem::path& file, std::string_view bytes) {
    // SQLite would play the old file's journal into the new one, so the journal has to go first.
    for (const char* suffix : {"-journal", "-wal"}) {
        if (!files.remove(file.string() + suffix)) return false;
    }
    // A write can also fail at its very end, with the new file already in place.
    return files.write(file, bytes) || files.read(file) == bytes;
}

}  // namespace pellimo::SaveFile

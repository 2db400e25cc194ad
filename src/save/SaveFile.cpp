#include "save/SaveFile.h"

#include "platform/Files.h"

namespace pellimo::SaveFile {
namespace {

constexpr std::string_view kTablePrefix = "etc_data_";
constexpr std::string_view kColumns = " (key TEXT NOT NULL PRIMARY KEY ASC, value TEXT, type TEXT)";

/// As SQLite keeps the statement that made the table: it drops "IF NOT EXISTS" and nothing else.
std::string definitionOf(const std::string& table) {
    return "CREATE TABLE " + SqlConnection::quote(table).append(kColumns);
}

/// Exactly as the game makes them: a constraint, a collation or another key would change what every
/// write does, and a file can come from anywhere.
bool isStoreTable(const SqlConnection::Row& entry) {
    const auto type = entry[0].value_or(""), name = entry[1].value_or(""), sql = entry[2].value_or("");
    return type == "table" && name.starts_with(kTablePrefix) && sql == definitionOf(name);
}

Condition examineTables(SqlConnection& database) {
    auto condition = Condition::Empty;
    for (const auto& row : database.run("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL")) {
        if (!isStoreTable(row)) return Condition::Damaged;
        const auto name = row[1].value_or("");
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
    return "CREATE TABLE IF NOT EXISTS " + tableOf(store).append(kColumns);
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

namespace {

/// SQLite would play an old file's journal into a new one, so the journal has to go first, with the index
/// that a write-ahead log keeps beside it.
bool removeJournals(Files& files, const std::filesystem::path& file) {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (!files.remove(file.string() + suffix)) return false;
    }
    return true;
}

}  // namespace

bool replace(Files& files, const std::filesystem::path& file, std::string_view bytes) {
    // A write can also fail at its very end, with the new file already in place.
    return removeJournals(files, file) && (files.write(file, bytes) || files.read(file) == bytes);
}

bool copy(Files& files, const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto bytes = files.read(from);
    return bytes && replace(files, to, *bytes);
}

bool remove(Files& files, const std::filesystem::path& file) {
    return removeJournals(files, file) && files.remove(file);
}

}  // namespace pellimo::SaveFile

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "save/SqlConnection.h"

namespace pellimo {

class Files;

/// What a save database looks like on disk, and how to tell whether a file is one.
namespace SaveFile {

enum class Condition {
    /// It cannot be opened or read just now, which says nothing about what it holds.
    Unreadable,
    /// It is no sound database, or holds something other than the tables of stores as the game makes them.
    Damaged,
    /// It is missing, or sound and without a single key.
    Empty,
    HoldsSave,
};

inline bool isSound(Condition condition) {
    return condition >= Condition::Empty;
}

/// The table of a store, ready to stand in a statement.
std::string tableOf(std::string_view store);
std::string createTable(std::string_view store);

/// Reads the whole database. Throws `SqlError` when SQLite gives up.
bool isIntact(SqlConnection& database);
Condition examine(SqlConnection& database);
/// Opening read-write first undoes a write that a crash interrupted.
Condition examine(const Files& files, const std::filesystem::path& file, SqlConnection::Mode mode);

/// Atomically puts another database in the place of one that nobody has open.
[[nodiscard]] bool replace(Files& files, const std::filesystem::path& file, std::string_view bytes);
/// The same with the bytes of another database.
[[nodiscard]] bool copy(Files& files, const std::filesystem::path& from, const std::filesystem::path& to);
/// Removes a database that nobody has open, with its journal.
[[nodiscard]] bool remove(Files& files, const std::filesystem::path& file);

}  // namespace SaveFile
}  // namespace pellimo

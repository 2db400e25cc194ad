/*
 * Wraps SQLite in owning handles and turns its error codes into `SqlError`. `run` takes a prepared
 * statement from the cache, binds values by name, steps to the end and returns the rows as texts.
 * A transaction is made of ordinary statements on the same connection, so whatever runs there
 * between its start and its end belongs to it.
 */
#include "save/SqlConnection.h"

#include <sqlite3.h>

namespace pellimo {
namespace {

/// Another program that reads the file, such as a backup, holds its lock only for a moment: waiting that
/// long is better than a failure.
constexpr int kBusyMilliseconds = 2000;

int openFlags(SqlConnection::Mode mode) {
    if (mode == SqlConnection::Mode::ReadOnly) return SQLITE_OPEN_READONLY;
    return SQLITE_OPEN_READWRITE | (mode == SqlConnection::Mode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
}

SqlConnection::Row readRow(sqlite3_stmt& statement) {
    SqlConnection::Row row;
    for (int column = 0; column < sqlite3_column_count(&statement); ++column) {
        auto& cell = row.emplace_back();
        // SQLite returns a null pointer for a null column, which leaves the cell without a value.
        // The length is asked for after the text, because fetching the text may convert the column
        // and change its size.
        if (const auto* text = sqlite3_column_text(&statement, column)) {
            cell.emplace(text, text + sqlite3_column_bytes(&statement, column));
        }
    }
    return row;
}

}  // namespace

std::string SqlError::message() const {
    return sqlite3_errstr(code_);
}

bool SqlError::isDiskFailure() const {
    return code_ == SQLITE_IOERR || code_ == SQLITE_FULL;
}

bool SqlError::isBadContent() const {
    // `SQLITE_ERROR` is included because a sound database that lacks an expected table or column
    // fails with it.
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR;
}

void SqlConnection::Release::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void SqlConnection::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlConnection::SqlConnection(const std::filesystem::path& file, Mode mode) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened, openFlags(mode), nullptr);
    // SQLite usually hands out a handle even when opening fails. Taking ownership before the check
    // gets it closed, and lets `check` read the description from it.
    database_.reset(opened);
    check(code);
    check(sqlite3_busy_timeout(opened, kBusyMilliseconds));
    for (const int feature :
         {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_TRUSTED_SCHEMA}) {
        check(sqlite3_db_config(opened, feature, 0, nullptr));
    }
}

SqlConnection::Rows SqlConnection::run(const std::string& sql, Parameters parameters) {
    auto& statement = prepare(sql);
    // A statement that is not reset keeps its lock on the file.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> reset(&statement, sqlite3_reset);
    // A reset keeps the old bindings, so they are cleared lest a cached statement reuse values of
    // its previous run.
    sqlite3_clear_bindings(&statement);
    for (const auto& [name, value] : parameters) {
        // A null pointer would bind NULL, and an empty view may hold one; hence the "" for empty
        // values. `SQLITE_TRANSIENT` makes SQLite copy the text.
        check(sqlite3_bind_text64(&statement, sqlite3_bind_parameter_index(&statement, name),
                                  value.empty() ? "" : value.data(), value.size(), SQLITE_TRANSIENT,
                                  SQLITE_UTF8));
    }
    Rows rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(&statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    if (code != SQLITE_DONE) check(code);
    return rows;
}

std::string SqlConnection::quote(std::string_view name) {
    std::string quoted = "\"";
    // A quote inside the name is doubled: a"b becomes "a""b".
    for (const char c : name) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

sqlite3_stmt& SqlConnection::prepare(const std::string& sql) {
    auto& statement = statements_[sql];
    // A failed preparation leaves an empty entry behind, so the next call with this text tries
    // again.
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &prepared, nullptr));
        statement.reset(prepared);
    }
    return *statement;
}

void SqlConnection::check(int code) const {
    if (code != SQLITE_OK) throw SqlError(code, sqlite3_errmsg(database_.get()));
}

SqlTransaction::SqlTransaction(SqlConnection& connection) : connection_(connection) {
    connection_.run("BEGIN");
}

SqlTransaction::~SqlTransaction() {
    if (committed_) return;
    try {
        connection_.run("ROLLBACK");
    } catch (const SqlError&) {
        // Either SQLite has rolled back by itself, or its journal will do so when the file is next opened.
    }
}

void SqlTransaction::commit() {
    connection_.run("COMMIT");
    // Set only after COMMIT has succeeded; if it throws, the destructor still rolls back.
    committed_ = true;
}

}  // namespace pellimo

#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pellimo {

/// A failure of SQLite; `what` is its full description.
class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& description) : std::runtime_error(description), code_(code) {}

    int code() const { return code_; }
    /// The few words that go with the code.
    std::string message() const;
    /// The disk failed or is full.
    bool isDiskFailure() const;
    /// The file could be read, and what it holds is wrong.
    bool isBadContent() const;

private:
    int code_;
};

/// An open SQLite database. Every failure throws `SqlError`. Triggers and views never run, since a file
/// may have come from anywhere.
class SqlConnection {
public:
    enum class Mode { ReadOnly, ReadWrite, CreateIfMissing };
    /// Values by name, such as ":key".
    using Parameters = std::initializer_list<std::pair<const char*, std::string_view>>;
    /// A column that is null has no value.
    using Row = std::vector<std::optional<std::string>>;
    using Rows = std::vector<Row>;

    /// Does not look into the file yet: garbage opens without complaint.
    SqlConnection(const std::filesystem::path& file, Mode mode);

    /// Runs one statement to its end. Each text is prepared only once.
    Rows run(const std::string& sql, Parameters parameters = {});

    /// A name in the form in which it can stand in a statement, whatever it contains.
    static std::string quote(std::string_view name);

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt& prepare(const std::string& sql);
    void check(int code) const;

    std::unique_ptr<sqlite3, Release> database_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

/// Rolls back unless it is committed.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlConnection& connection);
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    ~SqlTransaction();

    void commit();

private:
    SqlConnection& connection_;
    bool committed_ = false;
};

}  // namespace pellimo

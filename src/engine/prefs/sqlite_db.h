#pragma once
#include <sqlite3.h>

#include <string>
#include <string_view>

namespace gh {

/// Owns one SQLite connection; closed on destruction.
class SqliteDb {
public:
    SqliteDb() = default;
    explicit SqliteDb(sqlite3* db) : db_(db) {}
    ~SqliteDb() { Close(); }
    SqliteDb(SqliteDb&& o) noexcept : db_(o.db_) { o.db_ = nullptr; }
    SqliteDb& operator=(SqliteDb&& o) noexcept;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    /// Opens `path` (a plain path, or a file: URI when `flags` has SQLITE_OPEN_URI).
    /// Returns the SQLite result code; `error` gets SQLite's words on failure.
    int Open(const std::string& path, int flags, std::string* error);
    void Close();
    /// Runs statements that return no rows of interest.
    int Exec(const char* sql, std::string* error = nullptr);
    /// Runs a statement whose first row's first column is text ("PRAGMA journal_mode").
    int QueryText(const char* sql, std::string* out, std::string* error = nullptr);
    std::string ErrorText() const;

    sqlite3* get() const { return db_; }
    explicit operator bool() const { return db_ != nullptr; }

private:
    sqlite3* db_ = nullptr;
};

/// Owns one prepared statement.
class SqliteStmt {
public:
    SqliteStmt() = default;
    ~SqliteStmt() { sqlite3_finalize(stmt_); }
    SqliteStmt(SqliteStmt&& o) noexcept : stmt_(o.stmt_) { o.stmt_ = nullptr; }
    SqliteStmt& operator=(SqliteStmt&& o) noexcept;
    SqliteStmt(const SqliteStmt&) = delete;
    SqliteStmt& operator=(const SqliteStmt&) = delete;

    int Prepare(sqlite3* db, const char* sql);
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace gh

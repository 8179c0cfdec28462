/*
 * Gives each SQLite connection and prepared statement a single owner that releases it on move,
 * reopen or re-prepare. Results come back as SQLite codes. On failure the connection's methods
 * also fill in an error string, if the caller passed one.
 */
#include "engine/prefs/sqlite_db.h"

#include <utility>

namespace gh {

SqliteDb& SqliteDb::operator=(SqliteDb&& o) noexcept {
    if (this != &o) {
        Close();
        db_ = std::exchange(o.db_, nullptr);
    }
    return *this;
}

int SqliteDb::Open(const std::string& path, int flags, std::string* error) {
    Close();
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed;
        // it is null when SQLite could not allocate one.
        if (error) *error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        return rc;
    }
    sqlite3_extended_result_codes(db_, 0);
    return rc;
}

void SqliteDb::Close() {
    // With statements still unfinalized, sqlite3_close_v2 defers the real close until the last is
    // finalized.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int SqliteDb::Exec(const char* sql, std::string* error) {
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && error) *error = ErrorText();
    return rc;
}

int SqliteDb::QueryText(const char* sql, std::string* out, std::string* error) {
    SqliteStmt stmt;
    int rc = stmt.Prepare(db_, sql);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_ROW) {
            // The text belongs to the statement, so it is copied before stmt is destroyed; NULL
            // becomes an empty string.
            const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
            *out = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out->clear();
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK && error) *error = ErrorText();
    return rc;
}

std::string SqliteDb::ErrorText() const {
    return db_ ? sqlite3_errmsg(db_) : "no database";
}

SqliteStmt& SqliteStmt::operator=(SqliteStmt&& o) noexcept {
    if (this != &o) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(o.stmt_, nullptr);
    }
    return *this;
}

int SqliteStmt::Prepare(sqlite3* db, const char* sql) {
    sqlite3_finalize(stmt_);
    // Cleared first so the finalized handle can't be finalized again.
    stmt_ = nullptr;
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
}

}  // namespace gh

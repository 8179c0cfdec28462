/*
 * Writes a map of changes to the store as one transaction, with statements prepared once and used
 * again for each batch. Write begins, upserts or deletes one row per key, records the journal
 * generation and commits; the first step that fails ends the work and leads to a rollback.
 */
#include "engine/prefs/prefs_batch.h"

namespace gh {

PrefsBatchWriter::PrefsBatchWriter(sqlite3* db) : db_(db) {
    begin_.Prepare(db_, "BEGIN IMMEDIATE");
    commit_.Prepare(db_, "COMMIT");
    rollback_.Prepare(db_, "ROLLBACK");
    upsert_.Prepare(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    erase_.Prepare(db_, "DELETE FROM prefs WHERE key = ?1");
    covered_.Prepare(db_, "INSERT OR REPLACE INTO journal_covered(rowid, gen) VALUES(1, ?1)");
}

bool PrefsBatchWriter::Step(sqlite3_stmt* stmt, std::string* error) {
    if (!stmt) {
        if (error) *error = sqlite3_errmsg(db_);
        return false;
    }
    int rc = sqlite3_step(stmt);
    bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok && error) *error = sqlite3_errmsg(db_);
    sqlite3_reset(stmt);
    // Text is bound with SQLITE_STATIC, so a binding left here would point into the caller's map
    // after it is gone.
    sqlite3_clear_bindings(stmt);
    return ok;
}

bool PrefsBatchWriter::Write(const PrefsChanges& changes, uint64_t coveredGen, std::string* error) {
    bool ok = Step(begin_.get(), error);
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
        const std::string& key = it->first;
        const std::optional<PrefsValue>& v = it->second;
        sqlite3_stmt* stmt = v ? upsert_.get() : erase_.get();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (v) {
            if (const int32_t* i = std::get_if<int32_t>(&*v))
                sqlite3_bind_int(stmt, 2, *i);
            else {
                const std::string& s = std::get<std::string>(*v);
                sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        ok = Step(stmt, error);
    }
    // Committed together with the changes it covers, so a journal is never counted as covered
    // while its changes are missing.
    if (ok && coveredGen > 0) {
        sqlite3_bind_int64(covered_.get(), 1, static_cast<sqlite3_int64>(coveredGen));
        ok = Step(covered_.get(), error);
    }
    if (ok) ok = Step(commit_.get(), error);
    // After a failed BEGIN, or an error on which SQLite rolled back by itself, no transaction is
    // open to roll back. The null pointer keeps the first error's message.
    if (!ok && !sqlite3_get_autocommit(db_)) Step(rollback_.get(), nullptr);
    return ok;
}

uint64_t ReadCoveredGen(sqlite3* db) {
    SqliteStmt stmt;
    if (stmt.Prepare(db, "SELECT gen FROM journal_covered WHERE rowid = 1") != SQLITE_OK) return 0;
    if (sqlite3_step(stmt.get()) != SQLITE_ROW) return 0;
    sqlite3_int64 gen = sqlite3_column_int64(stmt.get(), 0);
    return gen > 0 ? static_cast<uint64_t>(gen) : 0;
}

}  // namespace gh

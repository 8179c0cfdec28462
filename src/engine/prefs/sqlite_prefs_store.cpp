#include "engine/prefs/sqlite_prefs_store.h"

#include "engine/core/log.h"
#include "engine/prefs/data_folder_lock.h"

namespace gh {

SqlitePrefsStore::SqlitePrefsStore(std::string path, SqliteDb db, PrefsValues values,
                                   std::unique_ptr<DataFolderLock> lock,
                                   const PrefsStoreOptions& options)
    : path_(std::move(path)),
      db_(std::move(db)),
      values_(std::move(values)),
      lock_(std::move(lock)),
      options_(options) {
    begin_.Prepare(db_.get(), "BEGIN IMMEDIATE");
    commit_.Prepare(db_.get(), "COMMIT");
    rollback_.Prepare(db_.get(), "ROLLBACK");
    upsert_.Prepare(db_.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    erase_.Prepare(db_.get(), "DELETE FROM prefs WHERE key = ?1");
    if (options_.backgroundCheckpoint) {
        // Replaces SQLite's automatic checkpoint, which would run inside our commits.
        db_.Exec("PRAGMA wal_autocheckpoint = 0");
        // A log that grew in a burst shrinks back when it starts over.
        std::string limit = "PRAGMA journal_size_limit = " +
                            std::to_string(int64_t{options_.checkpointPages} * 4096 * 2);
        db_.Exec(limit.c_str());
        checkpointer_ = std::make_unique<WalCheckpointer>(path_);
        sqlite3_wal_hook(db_.get(), &SqlitePrefsStore::OnWalCommit, this);
    }
}

SqlitePrefsStore::~SqlitePrefsStore() {
    if (!dirty_.empty()) WriteDirty();
    sqlite3_wal_hook(db_.get(), nullptr, nullptr);
    checkpointer_.reset();
    begin_ = {};
    commit_ = {};
    rollback_ = {};
    upsert_ = {};
    erase_ = {};
    // The last connection to close checkpoints and removes the log; the lock goes after it.
    db_.Close();
    lock_.reset();
}

int SqlitePrefsStore::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    auto* store = static_cast<SqlitePrefsStore*>(self);
    const PrefsStoreOptions& o = store->options_;
    if (pages >= o.checkpointPages) store->checkpointer_->Request(pages >= o.restartPages);
    return SQLITE_OK;
}

void SqlitePrefsStore::SetInt(std::string_view key, int32_t value) {
    if (values_.Set(key, value)) Persist(key);
}

void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
    if (values_.Set(key, std::string(value))) Persist(key);
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
    if (values_.Erase(key)) Persist(key);
}

void SqlitePrefsStore::Flush() {
    if (!dirty_.empty()) WriteDirty();
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
}

void SqlitePrefsStore::Persist(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
    bool ok = WriteDirty();
    if (ok && failing_) {
        failing_ = false;
        Log::Write("preferences: the store accepts writes again; nothing was lost");
    } else if (!ok && !failing_) {
        failing_ = true;
        Log::Warn("preferences: cannot write to " + path_ + " (" + lastError_ +
                  "); changes are kept in memory and written with the next change");
    }
}

bool SqlitePrefsStore::Step(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) lastError_ = db_.ErrorText();
    sqlite3_reset(stmt);
    return ok;
}

void SqlitePrefsStore::Rollback() {
    if (!sqlite3_get_autocommit(db_.get())) sqlite3_step(rollback_.get());
    sqlite3_reset(rollback_.get());
}

// Writes every dirty key in one transaction; on failure they stay dirty for the next try.
bool SqlitePrefsStore::WriteDirty() {
    std::unique_lock<std::mutex> lock;
    if (checkpointer_) lock = std::unique_lock(checkpointer_->writeMutex());
    if (!Step(begin_.get())) return false;
    for (const std::string& key : dirty_) {
        const PrefsValue* v = values_.Find(key);
        sqlite3_stmt* stmt = v ? upsert_.get() : erase_.get();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (v) {
            if (const int32_t* i = std::get_if<int32_t>(v))
                sqlite3_bind_int(stmt, 2, *i);
            else {
                const std::string& s = std::get<std::string>(*v);
                sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        bool ok = Step(stmt);
        sqlite3_clear_bindings(stmt);
        if (!ok) {
            Rollback();
            return false;
        }
    }
    if (!Step(commit_.get())) {
        Rollback();
        return false;
    }
    dirty_.clear();
    ++commits_;
    return true;
}

}  // namespace gh

#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/prefs/prefs_store.h"
#include "engine/prefs/prefs_values.h"
#include "engine/prefs/sqlite_db.h"
#include "engine/prefs/wal_checkpointer.h"

namespace gh {

class DataFolderLock;

/// The store of a data folder: every value in memory, each change committed to SQLite
/// before the setter returns (so a killed process keeps every write that returned), and
/// checkpoints on a thread of their own. Made by OpenPrefsStore.
class SqlitePrefsStore final : public PrefsStore {
public:
    /// `db` is open on `path` in WAL mode; `values` is what it holds.
    SqlitePrefsStore(std::string path, SqliteDb db, PrefsValues values,
                     std::unique_ptr<DataFolderLock> lock, const PrefsStoreOptions& options);
    ~SqlitePrefsStore() override;

    bool HasKey(std::string_view key) const override { return values_.Has(key); }
    PrefsKind KindOf(std::string_view key) const override { return values_.KindOf(key); }
    int32_t GetInt(std::string_view key, int32_t fallback) const override {
        return values_.GetInt(key, fallback);
    }
    void SetInt(std::string_view key, int32_t value) override;
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return values_.GetString(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    std::vector<std::string> Keys() const override { return values_.Keys(); }
    void Flush() override;

    /// Transactions committed and background checkpoints done (benchmarks, tests).
    uint64_t commits() const { return commits_; }
    uint64_t checkpoints() const { return checkpointer_ ? checkpointer_->completed() : 0; }

private:
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);
    void Persist(std::string_view key);
    bool WriteDirty();
    bool Step(sqlite3_stmt* stmt);
    void Rollback();

    std::string path_;
    SqliteDb db_;
    PrefsValues values_;
    std::unique_ptr<DataFolderLock> lock_;
    PrefsStoreOptions options_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    SqliteStmt begin_, commit_, rollback_, upsert_, erase_;
    // Keys whose value in memory is not yet committed (empty unless a write failed).
    std::set<std::string, std::less<>> dirty_;
    bool failing_ = false;
    std::string lastError_;
    uint64_t commits_ = 0;
};

}  // namespace gh

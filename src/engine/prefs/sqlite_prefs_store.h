#pragma once
#include <memory>
#include <string>

#include "engine/prefs/prefs_store.h"
#include "engine/prefs/prefs_values.h"
#include "engine/prefs/prefs_writer.h"
#include "engine/prefs/sqlite_db.h"

namespace gh {

class DataFolderLock;

/// The store of a data folder: every value in memory; a change is in the journal before the
/// setter returns (so a killed process keeps every write that returned) and reaches SQLite
/// on the writer's thread (see PrefsWriter). Made by OpenPrefsStore.
class SqlitePrefsStore final : public PrefsStore {
public:
    /// `db` is open on `path` in WAL mode with every journal replayed into it; `values` is
    /// what it holds and `coveredGen` the journal generation it holds whole.
    SqlitePrefsStore(std::string path, SqliteDb db, PrefsValues values, uint64_t coveredGen,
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
    void Flush() override { writer_->Flush(); }

    /// See PrefsWriter::startErrno.
    int startErrno() const { return writer_->startErrno(); }

    /// Transactions that wrote changes, and background checkpoints done (benchmarks, tests).
    uint64_t commits() const { return writer_->commits(); }
    uint64_t checkpoints() const { return writer_->checkpoints(); }

private:
    PrefsValues values_;
    std::unique_ptr<PrefsWriter> writer_;
    std::unique_ptr<DataFolderLock> lock_;
};

}  // namespace gh

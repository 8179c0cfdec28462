#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/prefs/prefs_batch.h"
#include "engine/prefs/prefs_store.h"
#include "engine/prefs/sqlite_db.h"
#include "engine/prefs/wal_checkpointer.h"

namespace gh {

/// Makes the store's changes last. A change is appended to the journal with one write()
/// before Record returns: from then on it survives the process being killed, because the
/// kernel holds the bytes. A thread of its own commits what has gathered to SQLite in one
/// transaction; now and then (a long journal, a Flush) it begins a new journal file first,
/// records in that transaction that the old one is whole in the store, and removes it. So the
/// caller never waits for SQLite, and a kill at any moment leaves the store plus the journals
/// holding every change that returned.
class PrefsWriter {
public:
    /// `db` is the store's connection (WAL, schema in place), handed to the writer's thread;
    /// `coveredGen` is the generation the store holds (journals start above it).
    PrefsWriter(std::string dbPath, std::string dataDir, SqliteDb db, uint64_t coveredGen,
                const PrefsStoreOptions& options);
    /// Commits what is left and removes the journals; if that fails they stay for the next
    /// open to replay.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    /// Keeps one change (`value` null: the key was deleted). Waits for a commit only when the
    /// journal cannot be written, since SQLite is then the only copy outside memory.
    void Record(std::string_view key, const PrefsValue* value);
    /// Returns once every change so far is committed (or the commit failed), the journal
    /// is spent and the log is checkpointed.
    void Flush();

    /// The errno that kept the first journal from being started, 0 when it was. A full disk
    /// (ENOSPC, EDQUOT) is left to the opener to report; any other is warned of at once.
    int startErrno() const { return startErrno_; }

    /// Transactions that wrote changes; background checkpoints done.
    uint64_t commits() const { return commits_.load(std::memory_order_relaxed); }
    uint64_t checkpoints() const { return checkpointer_ ? checkpointer_->completed() : 0; }

private:
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);
    bool AppendLocked(std::string_view key, const PrefsValue* value, int* err);
    int CreateJournal(uint64_t gen, std::string* error, int* err = nullptr) const;
    void Wait(bool checkpoint);
    void Run();
    void RunBatch(std::unique_lock<std::mutex>& lock, bool last);
    bool Commit(const PrefsChanges& changes, uint64_t coveredGen);
    void CheckpointFull();

    const std::string dbPath_, dataDir_;
    SqliteDb db_;
    const PrefsStoreOptions options_;
    int startErrno_ = 0;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    std::unique_ptr<PrefsBatchWriter> batch_;

    std::mutex mutex_;
    std::condition_variable wake_;  // the thread: work, a wait, or stop
    std::condition_variable done_;  // callers of Wait: a batch is through
    // Guarded by mutex_. The journal written now, its generation and size.
    int fd_ = -1;
    uint64_t gen_ = 0;
    size_t journalBytes_ = 0;
    std::string record_;
    // Every change not yet committed, the newest of each key.
    PrefsChanges pending_;
    uint64_t recorded_ = 0;  // changes recorded so far
    uint64_t tried_ = 0;     // changes a finished batch has tried to commit
    uint64_t asked_ = 0;     // calls of Wait so far
    uint64_t answered_ = 0;  // of those, the ones a finished batch has answered
    bool checkpointWanted_ = false;
    bool idle_ = false;    // the thread waits for work
    bool pacing_ = false;  // the thread lets changes gather after a batch
    bool stop_ = false;
    bool failing_ = false;
    bool journalFailing_ = false;

    // The writer's thread only.
    uint64_t coveredGen_;
    bool rotationFailed_ = false;
    std::string lastError_;
    std::atomic<uint64_t> commits_{0};
    std::thread thread_;
};

}  // namespace gh

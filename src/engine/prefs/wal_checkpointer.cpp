#include "engine/prefs/wal_checkpointer.h"

#include <string>

#include "engine/prefs/sqlite_db.h"

namespace gh {

WalCheckpointer::WalCheckpointer(std::string path) : path_(std::move(path)) {
    thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::Request(bool restart) {
    if (restart) restart_.store(true);
    if (pending_.exchange(true)) return;  // the queued or running pass will see restart_
    { std::lock_guard lock(mutex_); }     // the thread is either waiting or sees pending_
    wake_.notify_one();
}

// A write to a fully copied log starts it over from its beginning, and SQLite syncs the new
// header then: done here, that sync is off the main thread. If the main thread is writing at
// that moment, it waits for this one write (a header sync) instead.
void WalCheckpointer::BeginNewLog(sqlite3* db) {
    std::lock_guard lock(writeMutex_);
    if (sqlite3_exec(db,
                     "BEGIN IMMEDIATE;"
                     "INSERT OR REPLACE INTO log_restarts(rowid, n) "
                     "VALUES(1, coalesce((SELECT n FROM log_restarts WHERE rowid = 1), 0) + 1);"
                     "COMMIT",
                     nullptr, nullptr, nullptr) != SQLITE_OK &&
        !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void WalCheckpointer::Run() {
    SqliteDb db;
    if (db.Open(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) return;
    sqlite3_busy_timeout(db.get(), 2000);
    db.Exec("PRAGMA journal_size_limit = 2097152");
    // A connection learns that the file uses a log only once it has read it; until then a
    // checkpoint request does nothing.
    std::string mode;
    if (db.QueryText("PRAGMA journal_mode", &mode) != SQLITE_OK || mode != "wal") return;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return pending_.load() || stop_; });
            if (stop_) return;
        }
        // A passive pass copies what is in the log while the main thread goes on committing;
        // once it has caught up, the next commit starts the log over from its beginning.
        const bool restart = restart_.exchange(false);
        // A restart holds the writer up anyway; on the mutex it waits no longer than it must.
        std::unique_lock<std::mutex> writers;
        if (restart) writers = std::unique_lock(writeMutex_);
        int mode = restart ? SQLITE_CHECKPOINT_RESTART : SQLITE_CHECKPOINT_PASSIVE;
        int logFrames = 0, copied = 0;
        int rc = sqlite3_wal_checkpoint_v2(db.get(), nullptr, mode, &logFrames, &copied);
        if (writers) writers.unlock();
        if (rc == SQLITE_OK) {
            completed_.fetch_add(1, std::memory_order_relaxed);
            if (logFrames > 0 && copied == logFrames) BeginNewLog(db.get());
        }
        pending_.store(false);
    }
}

}  // namespace gh

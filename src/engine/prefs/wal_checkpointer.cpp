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

void WalCheckpointer::Run() {
    SqliteDb db;
    if (db.Open(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) return;
    sqlite3_busy_timeout(db.get(), 2000);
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
        int mode = restart_.exchange(false) ? SQLITE_CHECKPOINT_RESTART : SQLITE_CHECKPOINT_PASSIVE;
        if (sqlite3_wal_checkpoint_v2(db.get(), nullptr, mode, nullptr, nullptr) == SQLITE_OK)
            completed_.fetch_add(1, std::memory_order_relaxed);
        pending_.store(false);
    }
}

}  // namespace gh

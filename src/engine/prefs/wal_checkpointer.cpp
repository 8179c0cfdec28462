#include "engine/prefs/wal_checkpointer.h"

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

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        if (requested_) return;
        requested_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::Run() {
    SqliteDb db;
    if (db.Open(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) return;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return requested_ || stop_; });
            if (stop_) return;
            requested_ = false;
        }
        // Passive: never waits for the writer, so the main thread's commits go on meanwhile.
        int logFrames = 0, done = 0;
        if (sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                                      &done) == SQLITE_OK)
            completed_.fetch_add(1, std::memory_order_relaxed);
    }
}

}  // namespace gh

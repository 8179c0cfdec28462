#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace gh {

/// Copies the write-ahead log back into the database file on a thread of its own, so that
/// the fsyncs of a checkpoint hold up neither a frame nor the store's commits (which come
/// from PrefsWriter's thread). Once a pass has copied the whole log, this thread also makes
/// the first write of the new log: whoever begins a log syncs its header, and that should not
/// be a commit.
class WalCheckpointer {
public:
    /// Opens its own connection to `path`; does nothing if that fails (SQLite's own
    /// checkpoint at close still runs).
    explicit WalCheckpointer(std::string path);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    /// Asks for a checkpoint soon; one atomic exchange while a pass is queued or running,
    /// so it is cheap enough for every commit. A passive pass never holds up the writer;
    /// `restart` also waits for the writer so that the log starts over (the safety valve
    /// when passive passes cannot keep up with a burst of writes).
    void Request(bool restart = false);
    /// Held by every write transaction in this process, the store writer's and this thread's
    /// own, so that neither meets the other's lock and falls into SQLite's sleeping busy wait.
    std::mutex& writeMutex() { return writeMutex_; }
    /// Checkpoints finished so far (benchmarks, tests).
    uint64_t completed() const { return completed_.load(std::memory_order_relaxed); }

private:
    void Run();
    void BeginNewLog(sqlite3* db);

    std::string path_;
    std::mutex mutex_;
    std::mutex writeMutex_;
    std::condition_variable wake_;
    std::atomic<bool> pending_{false};
    std::atomic<bool> restart_{false};
    bool stop_ = false;
    std::atomic<uint64_t> completed_{0};
    std::thread thread_;
};

}  // namespace gh

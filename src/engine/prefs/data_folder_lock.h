#pragma once
#include <memory>
#include <string>

namespace gh {

/// Holds an exclusive advisory lock on a data folder for as long as it lives, so that
/// two game processes never share one store. The lock goes with the process, even on a kill.
class DataFolderLock {
public:
    enum class Outcome { kAcquired, kHeldElsewhere, kUnavailable };

    /// Tries the lock file in `dir` without waiting. kUnavailable: the file could not be
    /// made or opened (a read-only folder), `error` says why.
    static Outcome Acquire(const std::string& dir, std::unique_ptr<DataFolderLock>* lock,
                           std::string* error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// The lock file inside a data folder.
    static constexpr const char* kFileName = "gravelhaul.lock";

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace gh

#pragma once
#include <memory>
#include <string>

namespace gh {

/// Holds an exclusive advisory lock on a data folder for as long as it lives, so that
/// two game processes never share one store. The lock goes with the process, even on a kill.
/// It is held on the folder itself, not on a file inside that someone could delete while the
/// game runs (a second game would then lock a new file of that name and share the store).
class DataFolderLock {
public:
    enum class Outcome { kAcquired, kHeldElsewhere, kUnavailable };

    /// Tries the lock on `dir` without waiting. kUnavailable: the folder could not be opened
    /// or locked, `error` says why.
    static Outcome Acquire(const std::string& dir, std::unique_ptr<DataFolderLock>* lock,
                           std::string* error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace gh

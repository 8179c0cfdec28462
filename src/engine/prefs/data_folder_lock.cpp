#include "engine/prefs/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gh {

DataFolderLock::Outcome DataFolderLock::Acquire(const std::string& dir,
                                                std::unique_ptr<DataFolderLock>* lock,
                                                std::string* error) {
    std::string path = dir + "/" + kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder may still hold a lock file from earlier runs; flock works on it.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = std::strerror(errno);
        return Outcome::kUnavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Outcome::kHeldElsewhere;
        if (error) *error = std::strerror(err);
        return Outcome::kUnavailable;
    }
    lock->reset(new DataFolderLock(fd));
    return Outcome::kAcquired;
}

DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}

}  // namespace gh

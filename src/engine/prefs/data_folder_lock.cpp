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
    // Reading a folder needs no right to write it: a read-only folder is locked all the same.
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

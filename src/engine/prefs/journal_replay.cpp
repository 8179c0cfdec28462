#include "engine/prefs/journal_replay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/prefs/prefs_batch.h"

namespace gh {
namespace {

// 0, or the errno that kept the file from being read.
int ReadWhole(const std::string& path, std::string* bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            bytes->append(buf, static_cast<size_t>(n));
        } else {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) err = errno;
            break;
        }
    }
    ::close(fd);
    return err;
}

void Apply(const LoadedJournal& j, PrefsValues* values, PrefsChanges* changes) {
    for (const JournalChange& c : j.contents.changes) {
        if (c.value)
            values->Set(c.key, *c.value);
        else
            values->Erase(c.key);
        if (changes) changes->insert_or_assign(c.key, c.value);
    }
}

std::string Unread(const LoadedJournal& j) {
    return std::to_string(j.fileBytes - j.contents.goodBytes) + " of its " +
           std::to_string(j.fileBytes) + " bytes";
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Writes `bytes` as a new file `dest`; false (and nothing left at `dest`) if that fails.
bool WriteCopy(const std::string& dest, const std::string& bytes) {
    int fd = ::open(dest.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) ::unlink(dest.c_str());
    return ok;
}

void SyncFolder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Gives a damaged journal a second name, "<path>.damaged[.N]", while it keeps its own: until
// the store holds the changes before the damage, the journal must still be found and replayed
// by the next start, whenever this process stops. A name kept by an earlier start that
// stopped here is the same file and is used again. `*made` tells whether the name is new.
bool KeepAside(const std::string& dataDir, const std::string& path, std::string* keptAt,
               bool* made, std::string* error) {
    struct stat journal, st;
    if (::lstat(path.c_str(), &journal) != 0) {
        *error = "cannot keep the damaged journal " + path + ": " + std::strerror(errno);
        return false;
    }
    for (int n = 1;; ++n) {
        std::string dest = path + ".damaged";
        if (n > 1) dest.append(".").append(std::to_string(n));
        if (::lstat(dest.c_str(), &st) == 0) {
            if (!SameFile(st, journal)) continue;
            *made = false;
        } else if (::link(path.c_str(), dest.c_str()) != 0) {
            // A file system without hard links gets a copy instead.
            const int err = errno;
            std::string bytes;
            if (err == EEXIST) continue;
            if (ReadWhole(path, &bytes) != 0 || !WriteCopy(dest, bytes)) {
                *error = "cannot keep the damaged journal " + path + " as " + dest + ": " +
                         std::strerror(err);
                return false;
            }
            *made = true;
        } else {
            *made = true;
        }
        if (*made) SyncFolder(dataDir);
        *keptAt = dest;
        return true;
    }
}

}  // namespace

std::vector<LoadedJournal> LoadJournals(const std::string& dataDir) {
    std::vector<LoadedJournal> journals;
    for (const JournalFile& f : ListJournals(dataDir)) {
        LoadedJournal j;
        j.gen = f.gen;
        j.path = f.path;
        std::string bytes;
        int err = ReadWhole(f.path, &bytes);
        if (err == ENOENT) continue;
        if (err != 0) j.readError = std::strerror(err);
        j.contents = ParseJournal(bytes);
        j.fileBytes = bytes.size();
        journals.push_back(std::move(j));
    }
    return journals;
}

int ReplayJournals(sqlite3* db, const std::string& dataDir, PrefsValues* values,
                   uint64_t* coveredGen, std::string* error) {
    const uint64_t covered = ReadCoveredGen(db);
    *coveredGen = covered;
    std::vector<LoadedJournal> journals = LoadJournals(dataDir);
    uint64_t newest = covered;
    for (const LoadedJournal& j : journals) {
        if (j.gen <= covered) continue;
        if (!j.readError.empty()) {
            *error = "cannot read the journal " + j.path + " (" + j.readError + ")";
            return SQLITE_IOERR;
        }
        newest = j.gen;
    }
    std::vector<std::string> spent;
    PrefsValues replayed = *values;
    PrefsChanges changes;
    for (const LoadedJournal& j : journals) {
        if (j.gen > covered) Apply(j, &replayed, &changes);
        spent.push_back(j.path);
        if (j.gen <= covered || j.contents.end != JournalContents::End::kDamaged) continue;
        // Kept under a second name and reported before the store calls it spent, so that it
        // can never be removed unseen: the report goes to the log now, not once the open is
        // done, since a process stopped after the commit would take it along.
        std::string keptAt;
        bool made = false;
        if (!KeepAside(dataDir, j.path, &keptAt, &made, error)) return SQLITE_CANTOPEN;
        Log::Warn("preferences: the journal " + j.path + " is damaged after " +
                  std::to_string(j.contents.changes.size()) + " changes (" + Unread(j) +
                  " cannot be read); the changes before the damage are kept and so is the "
                  "file, at " + keptAt);
    }
    if (newest > covered) {
        PrefsBatchWriter writer(db);
        if (!writer.Write(changes, newest, error)) {
            int rc = sqlite3_errcode(db);
            return rc == SQLITE_OK ? SQLITE_ERROR : rc;
        }
    }
    for (const LoadedJournal& j : journals) {
        if (j.gen <= covered) continue;
        if (j.contents.end == JournalContents::End::kUnfinished)
            Log::Write("preferences: dropped the unfinished last change of " + j.path + " (" +
                       Unread(j) + "): it was being written when the game stopped");
    }
    for (const std::string& path : spent) ::unlink(path.c_str());
    *values = std::move(replayed);
    *coveredGen = newest;
    return SQLITE_OK;
}

void OverlayJournals(const std::vector<LoadedJournal>& journals, uint64_t coveredGen,
                     PrefsValues* values, std::vector<std::string>* messages) {
    for (const LoadedJournal& j : journals) {
        if (j.gen <= coveredGen) continue;
        if (!j.readError.empty()) {
            messages->push_back("preferences: the journal " + j.path + " cannot be read (" +
                                j.readError + "); its changes are not shown");
            continue;
        }
        Apply(j, values, nullptr);
        if (j.contents.end == JournalContents::End::kDamaged)
            messages->push_back("preferences: the journal " + j.path + " is damaged after " +
                                std::to_string(j.contents.changes.size()) + " changes (" +
                                Unread(j) + " cannot be read)");
    }
}

}  // namespace gh

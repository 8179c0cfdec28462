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

bool MoveAside(const std::string& path, std::string* movedTo, std::string* error) {
    struct stat st;
    std::string dest;
    for (int n = 1;; ++n) {
        dest = path + ".damaged";
        if (n > 1) dest.append(".").append(std::to_string(n));
        if (::lstat(dest.c_str(), &st) != 0) break;
    }
    if (::rename(path.c_str(), dest.c_str()) != 0) {
        *error = "cannot move the damaged journal " + path + " aside: " + std::strerror(errno);
        return false;
    }
    *movedTo = dest;
    return true;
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
                   uint64_t* coveredGen, std::vector<std::string>* messages, std::string* error) {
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
    std::vector<std::pair<const LoadedJournal*, std::string>> keptAside;  // and where it went
    PrefsValues replayed = *values;
    PrefsChanges changes;
    for (const LoadedJournal& j : journals) {
        if (j.gen <= covered) {
            spent.push_back(j.path);
            continue;
        }
        Apply(j, &replayed, &changes);
        if (j.contents.end != JournalContents::End::kDamaged) {
            spent.push_back(j.path);
            continue;
        }
        // Kept aside before the store calls it spent, so it can never be removed unseen.
        std::string movedTo;
        if (!MoveAside(j.path, &movedTo, error)) {
            for (const auto& [from, to] : keptAside) ::rename(to.c_str(), from->path.c_str());
            return SQLITE_CANTOPEN;
        }
        keptAside.emplace_back(&j, movedTo);
    }
    if (newest > covered) {
        PrefsBatchWriter writer(db);
        if (!writer.Write(changes, newest, error)) {
            for (const auto& [from, to] : keptAside) ::rename(to.c_str(), from->path.c_str());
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
    for (const auto& [j, to] : keptAside)
        messages->push_back("preferences: the journal " + j->path + " is damaged after " +
                            std::to_string(j->contents.changes.size()) + " changes (" + Unread(*j) +
                            " cannot be read); the changes before the damage " +
                            "were applied and the file was kept at " + to);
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

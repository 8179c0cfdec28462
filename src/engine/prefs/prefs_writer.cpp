#include "engine/prefs/prefs_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/core/log.h"
#include "engine/prefs/prefs_journal.h"

namespace gh {
namespace {

// While SQLite refuses writes, changes gather in the journal and are tried this often.
constexpr auto kRetryAfter = std::chrono::seconds(1);
// A journal is spent (and a new one begun) once it is this long, or when someone waits.
// Between, batches are committed without making it spent: replaying a journal whose first
// changes are in the store already gives the same values, so a kill costs nothing but a
// longer replay.
constexpr size_t kRotateBytes = 64 * 1024;
// After a batch, changes gather this long before the next (unless the journal is long or
// someone waits): a burst of changes costs a few commits, not one each, and the thread stays
// off the CPU the game needs. A lone change after a quiet spell is committed at once.
constexpr auto kBatchInterval = std::chrono::milliseconds(10);

std::optional<PrefsValue> Copy(const PrefsValue* value) {
    return value ? std::optional<PrefsValue>(*value) : std::nullopt;
}

}  // namespace

PrefsWriter::PrefsWriter(std::string dbPath, std::string dataDir, SqliteDb db, uint64_t coveredGen,
                         const PrefsStoreOptions& options)
    : dbPath_(std::move(dbPath)),
      dataDir_(std::move(dataDir)),
      db_(std::move(db)),
      options_(options),
      coveredGen_(coveredGen) {
    batch_ = std::make_unique<PrefsBatchWriter>(db_.get());
    if (options_.backgroundCheckpoint) {
        // Replaces SQLite's automatic checkpoint, which would run inside our commits.
        db_.Exec("PRAGMA wal_autocheckpoint = 0");
        // A log that grew in a burst shrinks back when it starts over.
        std::string limit = "PRAGMA journal_size_limit = " +
                            std::to_string(int64_t{options_.checkpointPages} * 4096 * 2);
        db_.Exec(limit.c_str());
        checkpointer_ = std::make_unique<WalCheckpointer>(dbPath_);
        sqlite3_wal_hook(db_.get(), &PrefsWriter::OnWalCommit, this);
    }
    gen_ = coveredGen_ + 1;
    journalBytes_ = kJournalMagic.size();
    std::string error;
    fd_ = CreateJournal(gen_, &error, &startErrno_);
    if (fd_ < 0) journalFailing_ = true;
    if (fd_ < 0 && startErrno_ != ENOSPC && startErrno_ != EDQUOT) {
        Log::Warn("preferences: cannot start the journal " + JournalPath(dataDir_, gen_) + " (" +
                  error + "); each change is committed before it returns");
    }
    thread_ = std::thread([this] { Run(); });
}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
    if (fd_ >= 0) ::close(fd_);
    sqlite3_wal_hook(db_.get(), nullptr, nullptr);
    checkpointer_.reset();
    batch_.reset();
    // The last connection to close checkpoints and removes the log.
    db_.Close();
}

int PrefsWriter::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    auto* writer = static_cast<PrefsWriter*>(self);
    const PrefsStoreOptions& o = writer->options_;
    if (pages >= o.checkpointPages) writer->checkpointer_->Request(pages >= o.restartPages);
    return SQLITE_OK;
}

int PrefsWriter::CreateJournal(uint64_t gen, std::string* error, int* err) const {
    const std::string path = JournalPath(dataDir_, gen);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (err) *err = errno;
        *error = std::strerror(errno);
        return -1;
    }
    errno = 0;
    if (::write(fd, kJournalMagic.data(), kJournalMagic.size()) !=
        static_cast<ssize_t>(kJournalMagic.size())) {
        if (err) *err = errno ? errno : ENOSPC;
        *error = errno ? std::strerror(errno) : "short write";
        ::close(fd);
        ::unlink(path.c_str());
        return -1;
    }
    return fd;
}

// One write() a record: a kill can cut it short only at its end, where the reader drops it.
bool PrefsWriter::AppendLocked(std::string_view key, const PrefsValue* value, int* err) {
    *err = EBADF;
    if (fd_ < 0) return false;
    record_.clear();
    AppendJournalRecord(key, value, &record_);
    ssize_t n = ::write(fd_, record_.data(), record_.size());
    if (n == static_cast<ssize_t>(record_.size())) {
        journalBytes_ += record_.size();
        return true;
    }
    *err = n < 0 ? errno : ENOSPC;
    // A record cut short must not stand in front of the next one: cut the file back to the
    // last whole record, or stop writing to it (the next batch starts another).
    if (n > 0 && ::ftruncate(fd_, static_cast<off_t>(journalBytes_)) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
    return false;
}

void PrefsWriter::Record(std::string_view key, const PrefsValue* value) {
    bool journalled = false, wake = false, toggled = false;
    int err = 0;
    {
        std::lock_guard lock(mutex_);
        journalled = AppendLocked(key, value, &err);
        auto it = pending_.find(key);
        if (it == pending_.end())
            pending_.emplace(std::string(key), Copy(value));
        else if (value)
            it->second = *value;  // reuses the buffer of the value it replaces
        else
            it->second.reset();
        ++recorded_;
        // The thread waits for work, or gathers changes while the journal crosses its length.
        wake = idle_ || (pacing_ && journalBytes_ >= kRotateBytes &&
                         journalBytes_ - record_.size() < kRotateBytes);
        idle_ = false;
        toggled = journalled == journalFailing_;
        journalFailing_ = !journalled;
    }
    if (wake) wake_.notify_one();
    if (toggled && journalled) Log::Write("preferences: the journal is written again");
    if (toggled && !journalled)
        Log::Warn("preferences: cannot write the journal in " + dataDir_ + " (" +
                  std::strerror(err) + "); each change is committed before it returns");
    // Nothing outside memory holds this change yet: have it committed before returning.
    if (!journalled) Wait(false);
}

void PrefsWriter::Flush() {
    Wait(true);
}

void PrefsWriter::Wait(bool checkpoint) {
    std::unique_lock lock(mutex_);
    const uint64_t ticket = ++asked_;
    if (checkpoint) checkpointWanted_ = true;
    idle_ = false;
    wake_.notify_one();
    done_.wait(lock, [&] { return answered_ >= ticket; });
}

void PrefsWriter::Run() {
    std::unique_lock lock(mutex_);
    // While commits fail, new changes wait for the next retry instead of each trying again.
    auto due = [this] { return stop_ || asked_ > answered_ || (recorded_ > tried_ && !failing_); };
    while (!stop_) {
        if (!due()) {
            idle_ = true;
            bool retry = false;
            if (failing_)
                retry = !wake_.wait_for(lock, kRetryAfter, due);
            else
                wake_.wait(lock, due);
            idle_ = false;
            if (!retry) continue;
        }
        RunBatch(lock, false);
        pacing_ = true;
        wake_.wait_for(lock, kBatchInterval, [this] {
            return stop_ || asked_ > answered_ ||
                   (journalBytes_ >= kRotateBytes && !rotationFailed_ && !failing_);
        });
        pacing_ = false;
    }
    RunBatch(lock, true);
}

// Takes every pending change and commits it. When the journal is to be spent, a new one is
// begun first, so that the batch holds every change of the old one and the commit can call
// it spent. `last`: no change will follow, so the journal being written is spent too.
void PrefsWriter::RunBatch(std::unique_lock<std::mutex>& lock, bool last) {
    const uint64_t ticket = asked_;
    const bool asked = asked_ > answered_;
    const bool checkpoint = checkpointWanted_;
    checkpointWanted_ = false;
    const bool hasRecords = journalBytes_ > kJournalMagic.size();
    // A journal that cannot be written is replaced even while SQLite refuses writes.
    const bool rotate =
        !last &&
        (fd_ < 0 || (!failing_ && (journalBytes_ >= kRotateBytes || (asked && hasRecords))));
    const uint64_t nextGen = gen_ + 1;
    lock.unlock();
    std::string error;
    const int newFd = rotate ? CreateJournal(nextGen, &error) : -1;
    if (rotate) rotationFailed_ = newFd < 0;
    lock.lock();
    PrefsChanges batch;
    batch.swap(pending_);
    const uint64_t seq = recorded_;
    uint64_t covered = coveredGen_;
    int oldFd = -1;
    if (last && (hasRecords || !batch.empty() || coveredGen_ + 1 < gen_)) {
        covered = gen_;
    } else if (newFd >= 0) {
        oldFd = fd_;
        fd_ = newFd;
        covered = gen_;
        gen_ = nextGen;
        journalBytes_ = kJournalMagic.size();
    }
    const uint64_t current = gen_;
    lock.unlock();

    if (oldFd >= 0) ::close(oldFd);
    bool ok = true;
    if (!batch.empty() || covered > coveredGen_) {
        std::unique_lock<std::mutex> writers;
        if (checkpointer_) writers = std::unique_lock(checkpointer_->writeMutex());
        ok = batch_->Write(batch, covered > coveredGen_ ? covered : 0, &lastError_);
        if (ok && !batch.empty()) commits_.fetch_add(1, std::memory_order_relaxed);
    }
    if (ok) {
        for (uint64_t g = coveredGen_ + 1; g <= covered; ++g)
            ::unlink(JournalPath(dataDir_, g).c_str());
        coveredGen_ = covered;
    }
    // At the end a journal that never got a record holds nothing.
    if (last && ok && covered < current) ::unlink(JournalPath(dataDir_, current).c_str());
    if (checkpoint) {
        std::unique_lock<std::mutex> writers;
        if (checkpointer_) writers = std::unique_lock(checkpointer_->writeMutex());
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    }
    if (ok == failing_) {
        if (ok)
            Log::Write("preferences: the store accepts writes again; nothing was lost");
        else
            Log::Warn("preferences: cannot write to " + dbPath_ + " (" + lastError_ +
                      "); changes are kept in the journal and in memory and tried again");
    }

    lock.lock();
    // Changes made meanwhile are newer than the failed batch's and win.
    if (!ok)
        for (auto& [key, value] : batch) pending_.try_emplace(key, std::move(value));
    failing_ = !ok;
    tried_ = seq;
    answered_ = ticket;
    done_.notify_all();
}

}  // namespace gh

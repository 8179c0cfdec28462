#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/prefs/data_folder_lock.h"
#include "engine/prefs/journal_replay.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs_batch.h"
#include "engine/prefs/prefs_file.h"
#include "engine/prefs/sqlite_prefs_store.h"

namespace gh {
namespace {

constexpr int kBusyTimeoutMs = 2000;

bool IsNoWriteAccess(int err) {
    return err == EACCES || err == EROFS || err == EPERM;
}

std::string StorePath(const std::string& dataDir) {
    return dataDir + "/" + std::string(kPrefsFileName);
}

void ReportUnreadable(const std::vector<UnreadableRow>& bad, bool keptAside,
                      std::vector<std::string>* messages) {
    for (const UnreadableRow& row : bad)
        messages->push_back("preferences: the value of \"" + row.key + "\" cannot be read (" +
                            row.what + "); " +
                            (keptAside ? "it was kept in the store's \"unreadable\" table"
                                       : "it was left as it is") +
                            " and the key reads as missing");
}

// Whatever can be read from the data folder without writing anything, as an in-memory store;
// null when the store file is there but cannot be read (`messages` says why).
std::unique_ptr<PrefsStore> SnapshotStore(const std::string& dataDir,
                                          std::vector<std::string>* messages) {
    const std::string path = StorePath(dataDir);
    // The journals first: one that the game removes meanwhile is in the store by then.
    std::vector<LoadedJournal> journals = LoadJournals(dataDir);
    PrefsValues values;
    uint64_t coveredGen = 0;
    StoreFileState state = InspectStoreFile(path);
    if (state == StoreFileState::kNotAFile || state == StoreFileState::kEmpty) {
        messages->push_back("preferences: " + path + " is not a store file");
        return nullptr;
    }
    if (state == StoreFileState::kRegular) {
        SqliteDb db;
        std::vector<UnreadableRow> bad;
        std::string error;
        int rc = OpenStoreReadOnly(path, &db, &error);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
            // One read transaction: the values and the generation they complete agree.
            rc = db.Exec("BEGIN", &error);
            if (rc == SQLITE_OK) rc = LoadPrefsRows(db.get(), &values, &bad, &error);
            if (rc == SQLITE_OK) coveredGen = ReadCoveredGen(db.get());
            db.Exec("COMMIT");
        }
        if (rc != SQLITE_OK) {
            messages->push_back("preferences: " + path + " cannot be read (" + error + ")");
            return nullptr;
        }
        ReportUnreadable(bad, false, messages);
    }
    OverlayJournals(journals, coveredGen, &values, messages);
    return std::make_unique<MemoryPrefsStore>(std::move(values));
}

PrefsOpenResult InMemoryWithSnapshot(const std::string& dataDir, std::string message) {
    PrefsOpenResult r;
    r.messages.push_back(std::move(message) + "; this run keeps its changes in memory only");
    r.store = SnapshotStore(dataDir, &r.messages);
    if (!r.store) r.store = PrefsStore::InMemory();
    return r;
}

PrefsOpenResult ReadOnlyFallback(const std::string& dataDir, const std::string& why) {
    return InMemoryWithSnapshot(
        dataDir, "preferences: the data folder " + dataDir + " cannot be written (" + why + ")");
}

PrefsOpenResult MemoryOnly(std::string message) {
    PrefsOpenResult r;
    r.messages.push_back(std::move(message) + "; this run keeps its preferences in memory only");
    r.store = PrefsStore::InMemory();
    return r;
}

// Opens an existing store for writing and reads it whole; an error code means nothing
// was changed in the file.
int OpenChecked(const std::string& path, SqliteDb* db, PrefsValues* values,
                std::vector<UnreadableRow>* bad, std::string* error) {
    int rc = db->Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, error);
    if (rc != SQLITE_OK) return rc;
    if (sqlite3_db_readonly(db->get(), "main") == 1) {
        *error = "the file is read-only";
        return SQLITE_READONLY;
    }
    sqlite3_busy_timeout(db->get(), kBusyTimeoutMs);
    std::string text;
    rc = db->QueryText("PRAGMA quick_check", &text, error);
    if (rc == SQLITE_OK && text != "ok") {
        *error = text;
        return SQLITE_CORRUPT;
    }
    if (rc == SQLITE_OK) rc = db->QueryText("PRAGMA journal_mode = WAL", &text, error);
    if (rc == SQLITE_OK && text != "wal") {
        *error = "cannot use a write-ahead log (journal mode " + text + ")";
        return SQLITE_CANTOPEN;
    }
    if (rc == SQLITE_OK) rc = db->Exec("PRAGMA synchronous = NORMAL", error);
    if (rc == SQLITE_OK) rc = db->Exec(kPrefsSchema, error);
    if (rc == SQLITE_OK) rc = LoadPrefsRows(db->get(), values, bad, error);
    return rc;
}

}  // namespace

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/gravelhaul";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/gravelhaul";
}

PrefsOpenResult OpenPrefsStore(const std::string& dataDir, const PrefsStoreOptions& options) {
    int err = 0;
    if (!MakeFolders(dataDir, &err)) {
        if (IsNoWriteAccess(err)) return ReadOnlyFallback(dataDir, std::strerror(err));
        return MemoryOnly("preferences: cannot use the data folder " + dataDir + " (" +
                          std::strerror(err) + ")");
    }
    std::unique_ptr<DataFolderLock> lock;
    std::string error;
    switch (DataFolderLock::Acquire(dataDir, &lock, &error)) {
        case DataFolderLock::Outcome::kHeldElsewhere: {
            PrefsOpenResult r;
            r.locked = true;
            r.messages.push_back("another Gravelhaul is already running with the data folder " +
                                 dataDir + "; close it first, or give another --data-dir");
            return r;
        }
        case DataFolderLock::Outcome::kUnavailable:
            return ReadOnlyFallback(dataDir, error);
        case DataFolderLock::Outcome::kAcquired:
            break;
    }

    const std::string path = StorePath(dataDir);
    PrefsOpenResult r;
    // A damaged file is moved aside and the loop comes round once more to a fresh store.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string damage;
        StoreFileState state = InspectStoreFile(path);
        if (state == StoreFileState::kMissing) {
            if (!CreateFreshStore(path, &err, &error)) {
                if (IsNoWriteAccess(err)) return ReadOnlyFallback(dataDir, error);
                return MemoryOnly("preferences: cannot create " + path + " (" + error + ")");
            }
        } else if (state == StoreFileState::kEmpty) {
            damage = "is empty";
        } else if (state == StoreFileState::kNotAFile) {
            damage = "is a folder or other non-file";
        }
        if (damage.empty()) {
            SqliteDb db;
            PrefsValues values;
            std::vector<UnreadableRow> bad;
            int rc = OpenChecked(path, &db, &values, &bad, &error);
            if (rc == SQLITE_OK) {
                bool keptAside = bad.empty() || SetAsideRows(db.get(), bad, &error) == SQLITE_OK;
                ReportUnreadable(bad, keptAside, &r.messages);
                // Changes that were in the journal only when the last run stopped.
                uint64_t coveredGen = 0;
                if (ReplayJournals(db.get(), dataDir, &values, &coveredGen, &r.messages, &error) !=
                    SQLITE_OK) {
                    db.Close();
                    return InMemoryWithSnapshot(
                        dataDir, "preferences: the store " + path +
                                     " cannot take the changes of its journal (" + error + ")");
                }
                r.store = std::make_unique<SqlitePrefsStore>(path, std::move(db), std::move(values),
                                                             coveredGen, std::move(lock), options);
                return r;
            }
            db.Close();
            if ((rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_PERM)
                return ReadOnlyFallback(dataDir, error);
            if (!IsDamage(rc))
                return MemoryOnly("preferences: cannot open " + path + " (" + error + ")");
            damage = "is not a readable store (" + error + ")";
        }
        std::string movedTo;
        if (!MoveStoreAside(path, &movedTo, &error))
            return MemoryOnly("preferences: " + path + " " + damage +
                              " and could not be moved aside (" + error + ")");
        r.messages.push_back("preferences: " + path + " " + damage + "; it was moved to " +
                             movedTo + " and the game starts with fresh preferences");
    }
    return MemoryOnly("preferences: " + path + " keeps coming back damaged");
}

PrefsOpenResult ReadPrefsSnapshot(const std::string& dataDir) {
    PrefsOpenResult r;
    std::string path = StorePath(dataDir);
    if (InspectStoreFile(path) == StoreFileState::kMissing) {
        r.messages.push_back("no preference store in " + dataDir);
        return r;
    }
    r.store = SnapshotStore(dataDir, &r.messages);
    return r;
}

}  // namespace gh

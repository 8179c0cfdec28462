/*
 * Opens the preference store of a data folder for play, or copies it into memory for inspection,
 * and turns each failure into a usable store, a refusal or a message. The opening path makes the
 * folder, takes its lock, classifies the store file, checks and loads it, replays the journals and
 * hands connection, values and lock to the store object. Damage sends it round again after the
 * file is moved aside, while a store that cannot be written is read into memory instead. Messages
 * gather in the result in the order things were found.
 */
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

// How long SQLite keeps retrying a lock held by another connection before a call fails with
// SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 2000;

// These errors mean that writing is refused while reading may still work, so callers answer them
// with a snapshot of what is there.
bool IsNoWriteAccess(int err) {
    return err == EACCES || err == EROFS || err == EPERM;
}

std::string StorePath(const std::string& dataDir) {
    return dataDir + "/" + std::string(kPrefsFileName);
}

// Adds one message for each bad row. keptAside only chooses the wording, so it must tell what
// really happened to the rows: the snapshot path passes false because it writes nothing.
void ReportUnreadable(const std::vector<UnreadableRow>& bad, bool keptAside,
                      std::vector<std::string>* messages) {
    for (const UnreadableRow& row : bad)
        messages->push_back("preferences: the value of \"" + row.key + "\" cannot be read (" +
                            row.what + "); " +
                            (keptAside ? "it was kept in the store's \"unreadable\" table"
                                       : "it was left as it is") +
                            " and the key reads as missing");
}

// Reads the prefs rows and the journal generation they complete, in one read transaction so
// that the two agree.
int ReadStoreRows(const std::string& uri, PrefsValues* values, std::vector<UnreadableRow>* bad,
                  uint64_t* coveredGen, std::string* error) {
    SqliteDb db;
    int rc = db.Open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
    if (rc != SQLITE_OK) return rc;
    // The game may be writing to the same file while a snapshot is read, so a short lock is waited
    // out.
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // A plain BEGIN takes no snapshot until the first read, so the rows fix the state that the
    // generation is then read from. Without it a commit between the two reads could pair old rows
    // with a newer generation, and the journal changes missing from those rows would count as
    // spent.
    rc = db.Exec("BEGIN", error);
    if (rc == SQLITE_OK) rc = LoadPrefsRows(db.get(), values, bad, error);
    // Set on success only, so after a failed try the caller's value stands.
    if (rc == SQLITE_OK) *coveredGen = ReadCoveredGen(db.get());
    db.Exec("COMMIT");
    return rc;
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
    // These three states have nothing SQLite could read. A missing store and a log without its
    // store go on, with no rows, to the journals.
    if (state == StoreFileState::kNotAFile || state == StoreFileState::kEmpty ||
        state == StoreFileState::kDangling) {
        messages->push_back("preferences: " + path + " is not a store file");
        return nullptr;
    }
    if (state == StoreFileState::kRegular) {
        std::vector<UnreadableRow> bad;
        std::string firstError;
        // Starts as a failure so that an empty list of URIs is not taken for a successful read.
        int rc = SQLITE_CANTOPEN;
        // The URIs are tried in order until one can be read. A failed try may have loaded part of
        // the rows, so values and bad start empty each time.
        for (const std::string& uri : ReadOnlyUris(path)) {
            values = PrefsValues();
            bad.clear();
            std::string error;
            rc = ReadStoreRows(uri, &values, &bad, &coveredGen, &error);
            if (rc == SQLITE_OK) break;
            // The message names the first failure, not that of a later fallback.
            if (firstError.empty()) firstError = error;
        }
        if (rc != SQLITE_OK) {
            messages->push_back("preferences: " + path + " cannot be read (" + firstError + ")");
            return nullptr;
        }
        ReportUnreadable(bad, false, messages);
    }
    // Without a store file the values are empty and coveredGen is 0. Journal generations start at
    // 1, so none of them counts as spent.
    OverlayJournals(journals, coveredGen, &values, messages);
    return std::make_unique<MemoryPrefsStore>(std::move(values));
}

// The reason goes in first, so that whatever the snapshot reports follows it. When even the
// snapshot fails, an empty store is used and the caller still gets one.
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

// The store cannot be written for a reason of the system's: what can be read is used in
// memory. `sysErr` is the errno behind `error`, 0 when none is known.
PrefsOpenResult CannotWrite(const std::string& dataDir, const std::string& what,
                            const std::string& error, int sysErr) {
    // Tested in this order: no write access, no room, then everything else, including a sysErr of
    // 0. Only the first and last cases put error in their message, and only the last uses what.
    if (IsNoWriteAccess(sysErr)) return ReadOnlyFallback(dataDir, error);
    if (sysErr == ENOSPC || sysErr == EDQUOT)
        return InMemoryWithSnapshot(dataDir, "preferences: the disk of the data folder " +
                                                 dataDir + " is full, so nothing can be saved");
    return InMemoryWithSnapshot(dataDir, "preferences: " + what + " (" + error + ")");
}

// `r` with the lines of what was found before it came to that put first.
PrefsOpenResult AfterEarlier(const std::vector<std::string>& earlier, PrefsOpenResult r) {
    r.messages.insert(r.messages.begin(), earlier.begin(), earlier.end());
    return r;
}

// Starts empty without looking at the store file, unlike InMemoryWithSnapshot. It serves when the
// folder cannot be used or a damaged store cannot be got out of the way.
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
    // Without SQLITE_OPEN_CREATE a file that has vanished is an error, not a new empty database.
    // SQLITE_OPEN_NOMUTEX leaves it to the users of the connection never to call it from two
    // threads at once.
    int rc = db->Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, error);
    if (rc != SQLITE_OK) return rc;
    // SQLite may open a write-protected file read-only although writing was asked for, and still
    // report success.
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
    // The answer is the mode now in force. A refused change can come back as the old mode without
    // an error, hence the comparison with "wal".
    if (rc == SQLITE_OK) rc = db->QueryText("PRAGMA journal_mode = WAL", &text, error);
    if (rc == SQLITE_OK && text != "wal") {
        *error = "cannot use a write-ahead log (journal mode " + text + ")";
        return SQLITE_CANTOPEN;
    }
    // In WAL mode this syncs at checkpoints rather than at each commit: a killed process loses no
    // commit, while a power cut may undo the latest ones but leaves the file consistent.
    if (rc == SQLITE_OK) rc = db->Exec("PRAGMA synchronous = NORMAL", error);
    if (rc == SQLITE_OK) rc = db->Exec(kPrefsSchema, error);
    if (rc == SQLITE_OK) rc = LoadPrefsRows(db->get(), values, bad, error);
    return rc;
}

}  // namespace

// A relative XDG_DATA_HOME is ignored: "/data" gives "/data/gravelhaul", but "data" falls through
// to HOME. With HOME unset or empty the path starts at the current folder.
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
    // Taken before the store file is looked at, because the steps below create, move and replay
    // files. It lasts until this function returns unless the store takes it over.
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
        // damaged and movedSuffix only serve the message. The move itself is given the store's own
        // path.
        std::string damage, damaged = path, movedSuffix;
        StoreFileState state = InspectStoreFile(path);
        // A store created here is not trusted blindly: damage stays empty, so the same round opens
        // and checks it like an existing one.
        if (state == StoreFileState::kMissing) {
            if (!CreateFreshStore(path, &err, &error))
                return CannotWrite(dataDir, "cannot create " + path, error, err);
        } else if (state == StoreFileState::kEmpty) {
            damage = "is empty";
        } else if (state == StoreFileState::kNotAFile) {
            damage = "is a folder or other non-file";
        } else if (state == StoreFileState::kDangling) {
            damage = "is a link to a file that is not there";
        } else if (state == StoreFileState::kOrphanLog) {
            // The log has to go before a fresh store is made, since SQLite would take a "-wal"
            // file of that name for the new store's own.
            damaged = path + "-wal";
            movedSuffix = "-wal";
            damage = "is the write-ahead log of a store that is not there";
        }
        if (damage.empty()) {
            SqliteDb db;
            PrefsValues values;
            std::vector<UnreadableRow> bad;
            int rc = OpenChecked(path, &db, &values, &bad, &error);
            // Fetched while the connection is still open, because it is closed before the error is
            // dealt with.
            const int sysErr = SystemErrorOf(db.get(), rc);
            if (rc == SQLITE_OK) {
                // Failing to set the rows aside does not stop the opening. They stay where they
                // are and the message says so.
                bool keptAside = bad.empty() || SetAsideRows(db.get(), bad, &error) == SQLITE_OK;
                ReportUnreadable(bad, keptAside, &r.messages);
                // Changes that were in the journal only when the last run stopped.
                uint64_t coveredGen = 0;
                // Runs after the rows are loaded, so that the newer journalled changes win over
                // them.
                rc = ReplayJournals(db.get(), dataDir, &values, &coveredGen, &error);
                if (rc != SQLITE_OK) {
                    const int replayErr = SystemErrorOf(db.get(), rc);
                    // Closed first, because CannotWrite opens the file again to read its snapshot.
                    db.Close();
                    return AfterEarlier(
                        r.messages,
                        CannotWrite(dataDir,
                                    "the store " + path + " cannot take the changes of its journal",
                                    error, replayErr));
                }
                // From here the store owns the connection, the values and the folder lock.
                // PrefsWriter numbers its first journal one above the coveredGen it is given and
                // refuses to reuse an existing file.
                auto store = std::make_unique<SqlitePrefsStore>(
                    path, std::move(db), std::move(values), coveredGen, std::move(lock), options);
                // The store file could be read, but the first change would find no room.
                if (const int startErr = store->startErrno();
                    startErr == ENOSPC || startErr == EDQUOT) {
                    // Shuts the store down before the snapshot reads the same files. The empty
                    // strings are never shown, as both errors lead to the full-disk message. Other
                    // start errors keep the store, which then commits each change before
                    // returning.
                    store.reset();
                    return AfterEarlier(r.messages, CannotWrite(dataDir, "", "", startErr));
                }
                r.store = std::move(store);
                return r;
            }
            db.Close();
            // The low byte is the primary code, so extended ones match too: 1032
            // (SQLITE_READONLY_DBMOVED) & 0xff is 8, SQLITE_READONLY.
            if ((rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_PERM)
                return ReadOnlyFallback(dataDir, error);
            // Only damage may go on to the move below. Any other failure leaves the file in place
            // and reads what it can.
            if (!IsDamage(rc)) return CannotWrite(dataDir, "cannot open " + path, error, sysErr);
            damage = "is not a readable store (" + error + ")";
        }
        std::string movedTo;
        // If the file cannot be moved, no fresh store is attempted in its place.
        if (!MoveStoreAside(path, &movedTo, &error))
            return MemoryOnly("preferences: " + damaged + " " + damage +
                              " and could not be moved aside (" + error + ")");
        r.messages.push_back("preferences: " + damaged + " " + damage + "; it was moved to " +
                             movedTo + movedSuffix + " and the game starts with fresh preferences");
    }
    // Reached when all three rounds found damage and moved it aside. Normally the first round
    // moves the file and the second creates and opens a new one.
    return MemoryOnly("preferences: " + path + " keeps coming back damaged");
}

PrefsOpenResult ReadPrefsSnapshot(const std::string& dataDir) {
    PrefsOpenResult r;
    std::string path = StorePath(dataDir);
    // Answered here because SnapshotStore would turn a missing file into an empty store, and the
    // caller could not tell the two apart.
    if (InspectStoreFile(path) == StoreFileState::kMissing) {
        r.messages.push_back("no preference store in " + dataDir);
        return r;
    }
    r.store = SnapshotStore(dataDir, &r.messages);
    return r;
}

}  // namespace gh

#pragma once
#include <string>
#include <vector>

#include "engine/prefs/prefs_values.h"
#include "engine/prefs/sqlite_db.h"

namespace gh {

/// A row whose value is no int32 and no text (a blob, a real, a wide integer, a null).
struct UnreadableRow {
    std::string key;
    std::string what;  ///< "a blob of 12 bytes", for the message
};

/// What sits at the store's path before SQLite is asked. kDangling: a symbolic link to
/// nothing; kOrphanLog: no store, but a write-ahead log of one that was there.
enum class StoreFileState { kMissing, kRegular, kEmpty, kNotAFile, kDangling, kOrphanLog };
StoreFileState InspectStoreFile(const std::string& path);

/// The schema every store has. log_restarts holds one counter that the checkpointer bumps
/// so that a new log is begun on its thread (see WalCheckpointer). journal_covered holds the
/// newest journal generation whose changes are all in prefs (see prefs_journal.h).
inline constexpr const char* kPrefsSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS unreadable(key TEXT NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS log_restarts(n INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS journal_covered(gen INTEGER NOT NULL);";

/// Reads every row of the prefs table: readable ones into `values`, the rest into `bad`.
int LoadPrefsRows(sqlite3* db, PrefsValues* values, std::vector<UnreadableRow>* bad,
                  std::string* error);

/// Moves unreadable rows into the "unreadable" table (kept, never dropped) in one transaction.
int SetAsideRows(sqlite3* db, const std::vector<UnreadableRow>& bad, std::string* error);

/// Makes an empty store at `path` in WAL mode, atomically: it is built under another name
/// and renamed, so an empty file at `path` always means damage. On failure nothing is left
/// behind and `*err` holds the errno that stopped it (0 when none is known).
bool CreateFreshStore(const std::string& path, int* err, std::string* error);

/// Renames a damaged store (and its log files, or those alone when the store is gone) to
/// the first free "<path>.damaged[.N]".
bool MoveStoreAside(const std::string& path, std::string* movedTo, std::string* error);

/// The ways to open `path` read-only, as file: URIs, best first; where it can be avoided none
/// creates anything beside the store. A later way is for when an earlier one fails (a full
/// disk, a folder that cannot be written).
std::vector<std::string> ReadOnlyUris(const std::string& path);

/// The errno behind a failed call on `db` that returned `rc`: ENOSPC for a full disk, 0 when
/// the failure was none of the system's.
int SystemErrorOf(sqlite3* db, int rc);

/// True for result codes that mean the file is not a usable database.
bool IsDamage(int sqliteCode);

bool MakeFolders(const std::string& dir, int* err);

}  // namespace gh

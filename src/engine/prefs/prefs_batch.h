#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/prefs/prefs_values.h"
#include "engine/prefs/sqlite_db.h"

namespace gh {

/// Changes by key, the newest of each; no value means the key was deleted.
using PrefsChanges = std::map<std::string, std::optional<PrefsValue>, std::less<>>;

/// Writes batches of changes into the prefs table, each batch in one BEGIN IMMEDIATE
/// transaction together with the journal generation it completes.
class PrefsBatchWriter {
public:
    /// Prepares its statements on `db`, which must outlive it.
    explicit PrefsBatchWriter(sqlite3* db);
    /// `coveredGen`: every journal up to this generation is in the store once this commits
    /// (0 leaves the recorded generation as it is). On failure nothing is changed.
    bool Write(const PrefsChanges& changes, uint64_t coveredGen, std::string* error);

private:
    bool Step(sqlite3_stmt* stmt, std::string* error);

    sqlite3* db_;
    SqliteStmt begin_, commit_, rollback_, upsert_, erase_, covered_;
};

/// The journal generation recorded in the store (0 when none, as in a store older than
/// journals).
uint64_t ReadCoveredGen(sqlite3* db);

}  // namespace gh

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/prefs/prefs_journal.h"
#include "engine/prefs/prefs_values.h"

struct sqlite3;

namespace gh {

/// A journal file read whole.
struct LoadedJournal {
    uint64_t gen = 0;
    std::string path;
    JournalContents contents;
    size_t fileBytes = 0;
    /// Why the file could not be read; empty when it was.
    std::string readError;
};

/// Reads every journal of `dataDir`, oldest first. A file removed while this runs is left out:
/// the writer removes a journal only once the store holds its changes.
std::vector<LoadedJournal> LoadJournals(const std::string& dataDir);

/// At open, with the folder lock held and before the values are used: applies every journal
/// newer than the store's recorded generation to `values` and to the store in one
/// transaction, then removes the spent journal files. A damaged journal gives the changes
/// before the damage; it keeps its name until that commit is done, and a second one,
/// "<name>.damaged", for good, and it is reported in the log as soon as it is found. An
/// unfinished last record (a write cut short when the process stopped, so its call never
/// returned) is dropped with a line in the log. `*coveredGen` gets the generation the store
/// holds. On an error the store is unchanged and no journal was removed.
int ReplayJournals(sqlite3* db, const std::string& dataDir, PrefsValues* values,
                   uint64_t* coveredGen, std::string* error);

/// For a read-only look: lays the changes of the journals newer than `coveredGen` over
/// `values`, oldest first, and reports damage. Changes nothing on disk.
void OverlayJournals(const std::vector<LoadedJournal>& journals, uint64_t coveredGen,
                     PrefsValues* values, std::vector<std::string>* messages);

}  // namespace gh

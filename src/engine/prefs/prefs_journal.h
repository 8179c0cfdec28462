#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/prefs_values.h"

namespace gh {

// The journal: changes not yet in SQLite, one framed record each, appended to a file in the
// data folder with one write() apiece. Files are numbered by generation; the store records in
// SQLite the newest generation it holds whole, so a file at or below it is spent.
//
// File: the 8 bytes of kJournalMagic, then records. Record: payload length (u32), CRC-32 of
// the length's bytes and the payload (u32), payload: kind (u8: 0 deleted, 1 integer,
// 2 string), key length (u32), key, value (int32, or the string's bytes). Little-endian.

inline constexpr std::string_view kJournalMagic{"GHPJRNL1", 8};
/// Journal files are "<prefix><generation>" in the data folder.
inline constexpr std::string_view kJournalPrefix = "prefs.journal.";

/// One change as the journal holds it; no value means the key was deleted.
struct JournalChange {
    std::string key;
    std::optional<PrefsValue> value;
};

/// What a journal file holds, up to the first record that is not whole.
struct JournalContents {
    enum class End {
        kClean,       ///< every byte read
        kUnfinished,  ///< ends inside a record: a write cut short when the process stopped
        kDamaged,     ///< a record that is whole in length but wrong (checksum, layout, magic)
    };
    std::vector<JournalChange> changes;
    End end = End::kClean;
    /// Bytes through the last whole record (the rest was not used).
    size_t goodBytes = 0;
};

/// Appends the record of one change (`value` null: the key was deleted) to `out`.
void AppendJournalRecord(std::string_view key, const PrefsValue* value, std::string* out);

JournalContents ParseJournal(std::string_view bytes);

std::string JournalPath(const std::string& dataDir, uint64_t gen);

struct JournalFile {
    uint64_t gen;
    std::string path;
};
/// The journal files of `dataDir`, oldest first.
std::vector<JournalFile> ListJournals(const std::string& dataDir);

}  // namespace gh

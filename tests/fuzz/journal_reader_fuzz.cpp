// The store's journal reader: whatever bytes a damaged or hostile journal holds.
#include <cstdlib>

#include "engine/prefs/prefs_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const gh::JournalContents c = gh::ParseJournal(bytes);
    if (c.goodBytes > size) std::abort();
    if (c.end == gh::JournalContents::End::kClean && !c.changes.empty() && c.goodBytes != size)
        std::abort();
    // The records read are the bytes they came from: written again, they are the same.
    if (!c.changes.empty()) {
        std::string again(gh::kJournalMagic);
        for (const gh::JournalChange& change : c.changes)
            gh::AppendJournalRecord(change.key, change.value ? &*change.value : nullptr, &again);
        if (again != bytes.substr(0, c.goodBytes)) std::abort();
    }
    return 0;
}

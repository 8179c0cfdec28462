/*
 * Backs the in-memory factory of PrefsStore with a store that starts empty.
 */
#include "engine/prefs/memory_prefs_store.h"

namespace gh {

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
    return std::make_unique<MemoryPrefsStore>();
}

}  // namespace gh

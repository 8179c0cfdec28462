/*
 * Both functions look up the save manager afresh on every call, so no pointer to it is kept here,
 * and both assert that it exists before using it.
 */
#include "game/openworld/save_access.h"

#include <cassert>

#include "game/state/save_manager.h"

namespace gh {

SaveState& CurrentRecord() {
    SaveManager* store = SaveManager::Instance();
    assert(store && "the save store is created before the first scene");
    return store->state;
}

void SaveRecord() {
    SaveManager* store = SaveManager::Instance();
    assert(store && "the save store is created before the first scene");
    store->Save();
}

}  // namespace gh

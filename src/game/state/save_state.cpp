/*
 * Defines the record's process-wide statics and registers a reset that restores their starting
 * values; the two lists have to agree.
 */
#include "game/state/save_state.h"

#include "game/process_state.h"

namespace gh {

int32_t SaveState::truckNum = 0;
int32_t SaveState::settingsbutton = 1;
int32_t SaveState::buildProgress = 0;

namespace {
const bool kRegistered = RegisterStaticReset([] {
    SaveState::truckNum = 0;
    SaveState::settingsbutton = 1;
    SaveState::buildProgress = 0;
});
}  // namespace

}  // namespace gh

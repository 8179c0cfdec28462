#pragma once

namespace gh {

struct SaveState;

/// The save store's current record. The save store must exist (it is created before the
/// first scene); a missing one is a bug.
SaveState& CurrentRecord();
/// Asks the save store to write the record.
void SaveRecord();

}  // namespace gh

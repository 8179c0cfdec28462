#pragma once
#include <functional>

namespace gh {

/// Puts every process-wide static of the game back to its value at process start.
/// Tests call it between cases; a "relaunch" test calls it and reopens the same store.
void ResetProcessState();

/// Registers one reset function; call it from a static initialiser in the .cpp that
/// defines the statics, e.g. `static const bool reg = RegisterStaticReset([] {...});`
bool RegisterStaticReset(std::function<void()> reset);

}  // namespace gh

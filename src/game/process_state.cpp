/*
 * Collects reset callbacks in one process-wide list and runs them in the order they were
 * registered.
 */
#include "game/process_state.h"

#include <vector>

namespace gh {
namespace {
std::vector<std::function<void()>>& Resets() {
    // Built on first use, so static initialisers in other .cpp files can register whatever order
    // they run in.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

bool RegisterStaticReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ResetProcessState() {
    for (auto& r : Resets()) r();
}

}  // namespace gh

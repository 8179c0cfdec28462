#pragma once

namespace gh {

struct Options;

/// Loads every scene of the build list headless, prints one line a scene with any
/// reference left unset; 0 only when every scene is complete.
int RunCheckScenes(const Options& options);

}  // namespace gh

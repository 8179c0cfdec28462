#pragma once

namespace gh {

struct Options;

/// Runs the game: in a window, or headless with --headless. Opens the player's store,
/// boots the persistent managers, starts the first scene and runs frames until quit,
/// --frames or --seconds. Writes --screenshot and --benchmark-frames figures.
int RunGame(const Options& options);

}  // namespace gh

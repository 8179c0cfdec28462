#pragma once

namespace gh {

struct Options;

/// Plays --script FILE (or --replay FILE) in the game, headless or in a window, at the
/// script's fixed frame step; --record writes the run's input alongside. Returns 0 when
/// every expectation held, 1 when one failed (the state is written beside the script), 2
/// for a script that cannot be read or names what the game does not have.
int RunSession(const Options& options);

}  // namespace gh

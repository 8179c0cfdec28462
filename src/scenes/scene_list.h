#pragma once

namespace gh {

class Engine;

/// Puts the game's build list (0 "Menu", 1-12 "Level1".."Level12", 13 "GameOver",
/// 14 "OpenWorld") and the extra scenes (test track, sandbox) into the engine.
void RegisterScenes(Engine& engine);

}  // namespace gh

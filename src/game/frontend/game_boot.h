#pragma once

namespace gh {

class Engine;

/// Start-up of the game: creates, once per process, the object that lives for the whole
/// run with the save store (which loads the record) and the level manager, then opens
/// "Menu". A second call (a menu reload) creates nothing again.
void BootGame(Engine& engine);

/// Name of the object that carries the save store and the level manager.
inline constexpr const char* kGameStateObject = "GameState";

}  // namespace gh

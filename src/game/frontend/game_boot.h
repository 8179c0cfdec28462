#pragma once
#include <string_view>

namespace gh {

class Engine;

/// Start-up of the game: creates, once per process, the object that lives for the whole
/// run with the save store (which loads the record) and the level manager, then opens
/// `firstScene` ("Menu" unless the command line names another). A second call creates
/// nothing again. The engine takes the stored graphics setting, or `graphicsOverride`
/// (0 low, 1 high) when given; a scene other than the menu gets what the menu's start would
/// have handed on: the stored construction stage, the drive values and, when no truck flag
/// is up, the flag of the truck the garage would have shown (truck 1 if it is not owned).
void BootGame(Engine& engine, std::string_view firstScene = "Menu", int graphicsOverride = -1);

/// Name of the object that carries the save store and the level manager.
inline constexpr const char* kGameStateObject = "GameState";

}  // namespace gh

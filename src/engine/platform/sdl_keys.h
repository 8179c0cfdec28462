#pragma once
#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_gamecontroller.h>

#include "engine/core/input_events.h"

namespace gh {

/// The game's key for an SDL key (by position for letters, so WASD works on any layout).
Key KeyFromSdl(SDL_Scancode scancode);
/// The game's pad control for an SDL controller input; false when the game has none.
bool PadAxisFromSdl(SDL_GameControllerAxis axis, PadAxis* out);
bool PadButtonFromSdl(SDL_GameControllerButton button, PadButton* out);

}  // namespace gh

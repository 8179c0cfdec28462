#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/input_events.h"

namespace gh {

class Engine;

/// Hands translated platform events to the engine's input system. The one place in the
/// platform that knows the input system's calls; an engine without one drops them.
namespace input_bridge {
void KeyEvent(Engine& engine, Key key, bool down);
void PointerDown(Engine& engine, int64_t id, glm::vec2 px);
void PointerMove(Engine& engine, int64_t id, glm::vec2 px);
void PointerUp(Engine& engine, int64_t id, glm::vec2 px);
void MouseMotion(Engine& engine, glm::vec2 deltaPx);
void Scroll(Engine& engine, glm::vec2 steps);
void PadAxisEvent(Engine& engine, PadAxis axis, float value);
void PadButtonEvent(Engine& engine, PadButton button, bool down);
/// Cursor lock and visibility as game code last asked for them.
void CursorWishes(const Engine& engine, bool* locked, bool* visible);
}  // namespace input_bridge

}  // namespace gh

/*
 * Forwards platform events to the engine's Input system, which is looked up on each call through
 * Of, so nothing is cached here. The event functions do nothing when the lookup gives null.
 * CursorWishes goes the other way and reads cursor state back for the platform to apply.
 */
#include "engine/platform/input_bridge.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace gh::input_bridge {

namespace {
Input* Of(const Engine& e) { return e.system<Input>(); }
}  // namespace

void KeyEvent(Engine& e, Key key, bool down) {
    if (Input* in = Of(e)) in->OnKey(key, down);
}
void PointerDown(Engine& e, int64_t id, glm::vec2 px) {
    if (Input* in = Of(e)) in->OnPointerDown(id, px);
}
void PointerMove(Engine& e, int64_t id, glm::vec2 px) {
    if (Input* in = Of(e)) in->OnPointerMove(id, px);
}
void PointerUp(Engine& e, int64_t id, glm::vec2 px) {
    if (Input* in = Of(e)) in->OnPointerUp(id, px);
}
void MouseMotion(Engine& e, glm::vec2 d) {
    if (Input* in = Of(e)) in->OnMouseMotion(d.x, d.y);
}
void Scroll(Engine& e, glm::vec2 s) {
    if (Input* in = Of(e)) in->OnScroll(s.x, s.y);
}
void PadAxisEvent(Engine& e, PadAxis axis, float value) {
    if (Input* in = Of(e)) in->OnPadAxis(axis, value);
}
void PadButtonEvent(Engine& e, PadButton button, bool down) {
    if (Input* in = Of(e)) in->OnPadButton(button, down);
}
// Without an Input system the answer is unlocked and visible. Both pointers are written
// unconditionally, so neither may be null.
void CursorWishes(const Engine& e, bool* locked, bool* visible) {
    const Input* in = Of(e);
    *locked = in && in->cursorLocked;
    *visible = !in || in->cursorVisible;
}

}  // namespace gh::input_bridge

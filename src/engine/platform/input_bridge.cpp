#include "engine/platform/input_bridge.h"

#include "engine/core/engine.h"

#if __has_include("engine/input/input.h")
#include "engine/input/input.h"
#define GH_PLATFORM_HAS_INPUT 1
#endif

namespace gh::input_bridge {

#ifdef GH_PLATFORM_HAS_INPUT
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
void CursorWishes(const Engine& e, bool* locked, bool* visible) {
    const Input* in = Of(e);
    *locked = in && in->cursorLocked;
    *visible = !in || in->cursorVisible;
}
#else
void KeyEvent(Engine&, Key, bool) {}
void PointerDown(Engine&, int64_t, glm::vec2) {}
void PointerMove(Engine&, int64_t, glm::vec2) {}
void PointerUp(Engine&, int64_t, glm::vec2) {}
void MouseMotion(Engine&, glm::vec2) {}
void Scroll(Engine&, glm::vec2) {}
void PadAxisEvent(Engine&, PadAxis, float) {}
void PadButtonEvent(Engine&, PadButton, bool) {}
void CursorWishes(const Engine&, bool* locked, bool* visible) {
    *locked = false;
    *visible = true;
}
#endif

}  // namespace gh::input_bridge

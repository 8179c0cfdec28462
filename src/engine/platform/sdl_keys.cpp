/*
 * Translates SDL key, axis and button codes into the game's own through plain switches that keep
 * no state. Several SDL codes can share one game key, so the mapping cannot be reversed. Codes
 * without an entry come back as Key::Unknown or false, and the event handlers in platform.cpp drop
 * those.
 */
#include "engine/platform/sdl_keys.h"

namespace gh {

Key KeyFromSdl(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_E: return Key::E;
        case SDL_SCANCODE_Q: return Key::Q;
        case SDL_SCANCODE_C: return Key::C;
        case SDL_SCANCODE_P: return Key::P;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_AC_BACK: return Key::Escape;  // the phone's back button
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        // Both Enter keys become one, so Alt with either of them toggles full screen.
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_F11: return Key::F11;
        // Platform's KeyEvent does not forward Unknown to the input system.
        default: return Key::Unknown;
    }
}

bool PadAxisFromSdl(SDL_GameControllerAxis axis, PadAxis* out) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: *out = PadAxis::LeftX; return true;
        case SDL_CONTROLLER_AXIS_LEFTY: *out = PadAxis::LeftY; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: *out = PadAxis::TriggerLeft; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: *out = PadAxis::TriggerRight; return true;
        // The right stick's axes end up here. *out is left unwritten, so callers must check the
        // result first.
        default: return false;
    }
}

bool PadButtonFromSdl(SDL_GameControllerButton button, PadButton* out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: *out = PadButton::A; return true;
        case SDL_CONTROLLER_BUTTON_B: *out = PadButton::B; return true;
        case SDL_CONTROLLER_BUTTON_X: *out = PadButton::X; return true;
        case SDL_CONTROLLER_BUTTON_Y: *out = PadButton::Y; return true;
        case SDL_CONTROLLER_BUTTON_START: *out = PadButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_BACK: *out = PadButton::Back; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: *out = PadButton::LeftShoulder; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: *out = PadButton::RightShoulder; return true;
        // The D-pad and stick clicks, for instance, have no entry; *out stays unwritten for them
        // too.
        default: return false;
    }
}

}  // namespace gh

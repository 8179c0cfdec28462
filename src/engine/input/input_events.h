#pragma once
#include <cstdint>

namespace gh {

/// Keys the game knows; the platform maps its own key codes onto these.
enum class Key : uint8_t {
    Unknown, Left, Right, Up, Down, W, A, S, D, E, Q, LeftAlt, Escape, Space, Enter, F11, C, P,
    Count
};

/// Gamepad inputs folded to the same controls as the keyboard.
enum class PadAxis : uint8_t { LeftX, LeftY, TriggerLeft, TriggerRight, Count };
enum class PadButton : uint8_t { A, B, Start, Back, LeftShoulder, RightShoulder, Count };

/// Pointer ids: the mouse is kMousePointer; fingers get their own ids from the platform.
constexpr int64_t kMousePointer = -1;

}  // namespace gh

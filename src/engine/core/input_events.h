#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace gh {

/// Keys the game knows; the platform maps its own key codes onto these.
enum class Key : uint8_t {
    Unknown,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    E,
    Q,
    LeftAlt,
    Escape,
    Space,
    Enter,
    F11,
    C,
    P,
    Count
};

/// Gamepad inputs folded to the same controls as the keyboard.
enum class PadAxis : uint8_t { LeftX, LeftY, TriggerLeft, TriggerRight, Count };
enum class PadButton : uint8_t { A, B, Start, Back, LeftShoulder, RightShoulder, X, Y, Count };

/// Pointer ids: the mouse is kMousePointer; fingers get their own ids from the platform.
constexpr int64_t kMousePointer = -1;
/// Ids at or below this are virtual pointers that keys and pad buttons press with.
constexpr int64_t kVirtualPointerBase = -1000;

/// One pointer change, in window pixels with the origin at the top left.
struct PointerInput {
    enum class Kind : uint8_t { Down, Move, Up, CancelAll };
    Kind kind = Kind::Move;
    int64_t id = kMousePointer;
    glm::vec2 position{0.0f};
};

}  // namespace gh

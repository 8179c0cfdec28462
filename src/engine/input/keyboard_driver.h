#pragma once
#include "engine/core/engine_system.h"
#include "engine/input/input_events.h"

namespace gh {

class UiSystem;

/// Lets the keyboard and a gamepad drive the on-screen controls, so game code sees one
/// path: Up/W (pad A or right trigger) hold the active object named "Forward", Down/S (pad
/// B or left trigger) hold "Backward", through the same pointer down/up as a finger; and
/// the engine's "Horizontal" axis (arrows/A/D, left stick) feeds the first registry's
/// "Horizontal". Needs the Input and UiSystem systems (in any order).
class KeyboardDriver : public EngineSystem {
public:
    void BeginFrame(Engine& engine) override;
    void ReleaseAll(Engine& engine) override;

private:
    struct Pedal {
        const char* name;
        int64_t pointerId;
    };
    void Drive(Engine& engine, UiSystem& ui, const Pedal& pedal, bool held);
    Pedal forward_{"Forward", kVirtualPointerBase - 1};
    Pedal backward_{"Backward", kVirtualPointerBase - 2};
};

}  // namespace gh

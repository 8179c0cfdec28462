#pragma once
#include <string>
#include <utility>

#include "engine/core/engine_system.h"
#include "engine/core/input_events.h"

namespace gh {

class UiSystem;

/// Lets the keyboard and a gamepad drive the on-screen controls, so game code sees one
/// path: Up/W (pad A or right trigger) hold the active object named `forward`, Down/S (pad
/// B or left trigger) the one named `backward`, through the same pointer down/up as a
/// finger; and
/// the engine's "Horizontal" axis (arrows/A/D, left stick) feeds the first registry's
/// "Horizontal". Needs the Input and UiSystem systems (in any order).
class KeyboardDriver : public EngineSystem {
public:
    /// The names of the pedal objects the keys press; the game chooses them.
    struct PedalNames {
        std::string forward;
        std::string backward;
    };
    explicit KeyboardDriver(PedalNames names)
        : forward_{std::move(names.forward), kVirtualPointerBase - 1},
          backward_{std::move(names.backward), kVirtualPointerBase - 2} {}

    void BeginFrame(Engine& engine) override;
    void ReleaseAll(Engine& engine) override;

private:
    struct Pedal {
        std::string name;
        int64_t pointerId;
    };
    void Drive(Engine& engine, UiSystem& ui, const Pedal& pedal, bool held);
    Pedal forward_;
    Pedal backward_;
};

}  // namespace gh

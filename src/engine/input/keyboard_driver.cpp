#include "engine/input/keyboard_driver.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/virtual_axes.h"
#include "engine/ui/ui_system.h"

namespace gh {

void KeyboardDriver::BeginFrame(Engine& engine) {
    Input* in = engine.system<Input>();
    UiSystem* ui = engine.system<UiSystem>();
    if (!in || !ui) return;
    in->Pump(engine.time().unscaledDeltaTime, engine.time().frameCount);

    const bool forward = in->GetKey(Key::Up) || in->GetKey(Key::W) ||
                         in->GetPadButton(PadButton::A) ||
                         in->GetPadAxis(PadAxis::TriggerRight) > 0.5f;
    const bool backward = in->GetKey(Key::Down) || in->GetKey(Key::S) ||
                          in->GetPadButton(PadButton::B) ||
                          in->GetPadAxis(PadAxis::TriggerLeft) > 0.5f;
    // Let-goes before presses: a truck's pedals share one state that any let-go clears, so
    // a key let go in the frame the other is pressed would otherwise cancel that press and
    // leave the truck standing with the accelerator held.
    if (!forward) Drive(engine, *ui, forward_, false);
    if (!backward) Drive(engine, *ui, backward_, false);
    if (forward) Drive(engine, *ui, forward_, true);
    if (backward) Drive(engine, *ui, backward_, true);

    const float steer = in->GetAxis("Horizontal");
    if (steer != 0.0f)
        VirtualInput::Primary(engine).Set("Horizontal", this, steer);
    else
        VirtualInput::Primary(engine).Clear("Horizontal", this);
}

void KeyboardDriver::Drive(Engine& engine, UiSystem& ui, const Pedal& pedal, bool held) {
    // Level-triggered: a key held into a new scene (or onto a pedal shown again) presses it.
    if (held && !ui.IsPointerCaptured(pedal.pointerId)) {
        if (GameObject* target = engine.Find(pedal.name)) ui.PressObject(*target, pedal.pointerId);
    } else if (!held && ui.PressedObject(pedal.pointerId)) {
        ui.ReleasePointer(pedal.pointerId, true);
    }
}

void KeyboardDriver::ReleaseAll(Engine& engine) {
    VirtualInput::Primary(engine).ClearSource(this);
}

}  // namespace gh

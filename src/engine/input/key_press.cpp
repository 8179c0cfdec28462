#include "engine/input/key_press.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace gh {

namespace {
// Below the keyboard driver's pedal pointers; each binding presses with a pointer of its own.
int64_t NextPointerId() {
    static int64_t next = kVirtualPointerBase - 100;
    return next--;
}
}  // namespace

KeyPress::KeyPress() : pointerId_(NextPointerId()) {}

bool KeyPress::Reachable(UiSystem& ui) const {
    // Only where a finger could press it: not under a panel that holds the HUD still.
    const std::optional<glm::vec2> centre = ui.CentreOnScreen(gameObject());
    if (!centre) return false;
    for (const GameObject* hit = ui.Raycast(*centre); hit; hit = hit->parent())
        if (hit == &gameObject()) return true;
    return false;
}

void KeyPress::Update() {
    Input* in = engine().system<Input>();
    UiSystem* ui = engine().system<UiSystem>();
    if (!in || !ui) return;
    // A tap shorter than a frame is down and up again before the frame looks: its down edge
    // still counts, so the button is pressed for one frame and clicks on the next.
    const bool held = in->GetKey(key) || in->GetKeyDown(key) ||
                      (padButton && (in->GetPadButton(*padButton) ||
                                     in->GetPadButtonDown(*padButton)));
    if (held && !pressing_ && Reachable(*ui)) {
        ui->PressObject(gameObject(), pointerId_);
        pressing_ = true;
    } else if (!held && pressing_) {
        pressing_ = false;
        ui->ReleasePointer(pointerId_, true);
    }
}

void KeyPress::OnDisable() {
    if (!pressing_) return;
    pressing_ = false;
    if (UiSystem* ui = engine().system<UiSystem>()) ui->ReleasePointer(pointerId_, false);
}

}  // namespace gh

/*
 * Tracks which pointers hold the button and feeds the virtual axis from that set. Pointer events
 * edit the set and then call Apply, which sets or clears this button's own contribution. Disabling
 * empties the set, so a late release finds nothing to undo.
 */
#include "engine/input/axis_button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace gh {

void AxisButton::OnPointerDown(const PointerEvent& e) {
    if (std::find(pointers_.begin(), pointers_.end(), e.pointerId) == pointers_.end())
        pointers_.push_back(e.pointerId);
    Apply();
}

void AxisButton::OnPointerUp(const PointerEvent& e) {
    std::erase(pointers_, e.pointerId);
    Apply();
}

void AxisButton::Apply() {
    if (pointers_.empty() || !isActiveAndEnabled())
        VirtualInput::Get(engine(), registry).Clear(axis, this);
    else
        VirtualInput::Get(engine(), registry).Set(axis, this, value);
}

void AxisButton::Update() {
    if (Button* b = gameObject().GetComponent<Button>()) {
        // Its own press is left out. With value -1, others at -0.5 give 0.5 and light the button;
        // an opposite or zero axis does not.
        const float others = VirtualInput::Get(engine(), registry).GetExcept(axis, this);
        b->lit = others * value > 0.0f;
    }
}

void AxisButton::OnDisable() {
    pointers_.clear();
    VirtualInput::Get(engine(), registry).Clear(axis, this);
}

void AxisButton::OnDestroy() {
    VirtualInput::Get(engine(), registry).ClearSource(this);
}

}  // namespace gh

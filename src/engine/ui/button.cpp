/*
 * Counts the pointers holding the button, so that several fingers act as one press, and derives
 * the graphic's tint from that count and the public flags.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"

namespace gh {

void Button::Awake() {
    if (!targetGraphic) {
        Graphic* g = gameObject().GetComponent<Image>();
        targetGraphic = g ? g : gameObject().GetComponent<Graphic>();
    }
}

void Button::OnDisable() {
    // A hidden button lets go silently: its pointer's release is no longer a press of it.
    pressCount_ = 0;
    ApplyTint();
}

// `interactable` and `lit` are plain fields that announce no change, so the tint is worked out
// again here.
void Button::LateUpdate() {
    ApplyTint();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    if (pressCount_++ == 0) onPointerDown.Invoke();
    ApplyTint();
}

void Button::OnPointerUp(const PointerEvent&) {
    // A press made while not interactable was not counted, so its release must not take the count
    // below zero.
    if (pressCount_ == 0) return;
    if (--pressCount_ == 0) onPointerUp.Invoke();
    ApplyTint();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Invoke();
}

void Button::ApplyTint() {
    if (Graphic* g = targetGraphic.get())
        g->stateTint = !interactable      ? disabledColor
                       : pressed() || lit ? pressedColor
                                          : normalColor;
}

}  // namespace gh

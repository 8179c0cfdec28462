#pragma once
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_event.h"

namespace gh {

/// A pressable control. Fires onPointerDown when the first pointer presses it, onPointerUp
/// when the last one lifts (wherever it is), and onClick when a pointer lifts over it.
/// Scene builders: give a touch control at least 96 x 96 reference units.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    bool interactable = true;
    /// The graphic tinted for the pressed look; the Image on this object when unset.
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.72f, 0.72f, 0.72f, 1.0f};
    glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
    /// Shows the pressed look though no pointer holds it: set by what drives the control
    /// another way (the keys turning the steering axis light its on-screen buttons).
    bool lit = false;

    UiEvent onClick;
    UiEvent onPointerDown;
    UiEvent onPointerUp;

    /// True while at least one pointer holds it.
    bool pressed() const { return pressCount_ > 0; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    const char* typeName() const override { return "Button"; }

private:
    void ApplyTint();
    int pressCount_ = 0;
};

}  // namespace gh

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/virtual_axes.h"
#include "engine/ui/pointer_handlers.h"

namespace gh {

/// A touch button that writes `value` into a virtual axis while any pointer holds it
/// (one half of the left/right buttons). While something else turns the axis its way (the
/// keys, a pad's stick) the Button on its object shows pressed.
class AxisButton : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    std::string axis = "Horizontal";
    AxisRegistry registry = AxisRegistry::Primary;
    float value = 1.0f;

    bool held() const { return !pointers_.empty(); }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    const char* typeName() const override { return "AxisButton"; }

private:
    void Apply();
    std::vector<int64_t> pointers_;
};

}  // namespace gh

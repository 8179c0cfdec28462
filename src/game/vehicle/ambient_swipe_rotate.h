#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace gh {

/// An object the player spins by dragging across it (a truck on the garage turntable).
/// A press that lands on the object on screen, and not on a UI control, starts a drag;
/// until that pointer lifts, each frame turns the object about its own up axis by
/// −("Mouse X" × rotationSpeed × 0.017453292) degrees.
class SwipeRotate final : public Component {
public:
    float rotationSpeed = 100.0f;

    bool dragging() const { return dragging_; }
    /// True when window pixel `px` falls on the object's on-screen bounds (its meshes).
    bool IsOverObject(const glm::vec2& px) const;

    void Update() override;
    void OnDisable() override;
    const char* typeName() const override { return "SwipeRotate"; }

private:
    bool dragging_ = false;
    int64_t pointer_ = 0;
    bool wasHeld_ = false;
};

}  // namespace gh

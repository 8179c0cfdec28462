#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

class Camera;
class ChaseCamera;
class GameObject;

/// Keeps the scene's views and the construction material's spawn point with whichever
/// truck is active (the open-world controller picks it when the scene starts). Runs in
/// LateUpdate before the cameras, which are created after it.
class FollowActiveTruck final : public Component {
public:
    /// The far, near and cab views; they take the truck as their target, framed as its
    /// TruckFraming says.
    std::array<Ref<ChaseCamera>, 3> views;
    /// Cameras that share the far clip distance of the first view (the one the graphics
    /// setting is applied to at scene start).
    std::array<Ref<Camera>, 3> followers;
    /// Moved to just above the active truck's bed, turned with it.
    Ref<GameObject> bedSpawn;
    float spawnLift = 0.6f;

    void LateUpdate() override;
    const char* typeName() const override { return "FollowActiveTruck"; }

private:
    Ref<GameObject> truck_;
};

}  // namespace gh

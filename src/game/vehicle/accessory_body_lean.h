#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

class GameObject;
class RigidBody;

/// Leans the drawn body on its springs with the truck's acceleration as physics has it:
/// it rolls out of a turn, dives under the brake and squats as it pulls away. A view of
/// the body's own motion, smoothed a little; nothing of it feeds back into the physics,
/// and the wheels stay where the drive model puts them.
class BodyLean final : public Component, public ReferenceChecked {
public:
    Ref<RigidBody> body;    ///< the truck's rigid body (on this truck's root)
    Ref<GameObject> shell;  ///< the drawn body, a child of the root
    /// Where the body turns about, in the root's frame (about the axles' height).
    glm::vec3 pivot{0.0f, 0.5f, 0.0f};
    float rollPerAccel = 0.4f;   ///< degrees per m/s² across the truck
    float pitchPerAccel = 0.3f;  ///< degrees per m/s² along it
    float maxDegrees = 3.0f;
    float response = 6.0f;  ///< 1/s: how fast the lean follows the acceleration

    void Update() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "BodyLean"; }

    /// The lean now: roll (top towards -x when positive) and pitch (nose down), degrees.
    glm::vec2 lean() const { return lean_; }

private:
    glm::vec3 lastVelocity_{0.0f};
    glm::vec3 accel_{0.0f};  // smoothed, in the truck's frame
    glm::vec2 lean_{0.0f};
    bool started_ = false;
};

}  // namespace gh

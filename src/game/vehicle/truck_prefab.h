#pragma once
#include <glm/glm.hpp>

namespace gh {

class GameObject;
class Scene;

/// Builds truck `number` (1..14) from the truck table, resting on flat ground at
/// `position` (ground level below the middle of the wheelbase), facing `headingDeg` about
/// the vertical. The root is tagged "Player" and carries the RigidBody, CarController and
/// CarUserControl; its children are the body colliders ("Chassis", "Cab"), the four
/// wheels ("Wheel0".."Wheel3": WheelCollider, WheelEffects) and their visible
/// wheels ("WheelMesh0".."WheelMesh3").
GameObject& BuildTruck(Scene& scene, int number, const glm::vec3& position, float headingDeg,
                       GameObject* parent = nullptr);

}  // namespace gh

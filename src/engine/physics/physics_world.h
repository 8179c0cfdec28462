#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/physics_types.h"

namespace gh {

class Transform;

namespace detail {
struct WorldImpl;
}

/// The physics of one scene, on Bullet. One step: wheels apply their forces (impulses),
/// one solver step of exactly dt, then trigger and contact pairs are collected,
/// de-duplicated per collider pair and dispatched (trigger enter, trigger exit, collision
/// begin) to the active, enabled components of each collider's object and of its body's
/// object. Game code never runs inside the solver.
///
/// A collider that is disabled, deactivated or destroyed while touching simply drops its
/// pairs: no exit fires for it, and it enters afresh when it comes back.
class PhysicsWorld final : public ScenePhysics {
public:
    /// The scene's world, made (and handed to the scene) on first use. Main thread only.
    static PhysicsWorld& Of(Scene& scene);

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float dt) override;
    void BeginDraw() override;
    void EndDraw() override;

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& g);

    /// Closest hit along a ray; triggers only when `hitTriggers`. `mask` filters groups.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 RaycastHit& hit, uint32_t mask = kAllCollisionGroups, bool hitTriggers = false);
    /// Closest hit of a sphere swept along a ray (distance travelled by the centre). Without
    /// `hitMovingBodies` it passes through the colliders of bodies the physics moves (all
    /// but kinematic ones), as a camera's sight line looks past the vehicle and its load.
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                    float maxDistance, RaycastHit& hit, uint32_t mask = kAllCollisionGroups,
                    bool hitTriggers = false, bool hitMovingBodies = true);

    /// While set, each Step adds to `*seconds` the wall time of Bullet's own step inside it
    /// (the solver and its collision detection, nothing of ours). Only for measuring what the
    /// rest of Step costs; null stops it.
    void TimeSolverInto(double* seconds);

    size_t bodyCount() const;
    size_t colliderCount() const;

    detail::WorldImpl& impl() { return *impl_; }

private:
    std::unique_ptr<detail::WorldImpl> impl_;
    struct SteppedPose {
        Transform* transform;
        glm::vec3 localPosition;
        glm::quat localRotation;
    };
    std::vector<SteppedPose> stepped_;  // what BeginDraw moved, for EndDraw to put back
};

}  // namespace gh

#pragma once
// The Bullet side of a PhysicsWorld. Internal to the physics layer.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/collision_filter.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/records.h"
#include "engine/physics/wheel_solver.h"

namespace gh {
class GameObject;
class Scene;
class Collider;
class RigidBody;
class WheelCollider;
struct RaycastHit;
}  // namespace gh

namespace gh::detail {

struct WorldImpl {
    explicit WorldImpl(Scene& scene);
    ~WorldImpl();

    ColliderRecord* AddCollider(Collider& c);
    void RemoveCollider(ColliderRecord* rec);
    void ColliderChanged(ColliderRecord* rec);
    BodyRecord* AddBody(RigidBody& b);
    void RemoveBody(BodyRecord* rec);
    void BodyChanged(BodyRecord* rec);
    /// Mass, centre of mass or inertia changed: updated in place, contacts kept.
    void BodyMassChanged(BodyRecord* rec);
    WheelRecord* AddWheel(WheelCollider& w);
    void RemoveWheel(WheelRecord* rec);

    /// Applies registrations and shape changes made since the last call.
    void Flush();
    void Step(float dt);

    /// Pose sync before the solver: teleports, kinematic bodies, moved static colliders.
    void SyncFromTransforms();
    void ApplyPendingForces(float dt);
    void StepWheels(float dt);
    void WriteBack(float dt);
    /// Wheel centres and rotations from the bodies' new poses.
    void UpdateWheelPoses(float dt);

    /// Closest hit of a ray; skips `ignore` (and everything moving with it) and triggers.
    bool CastRay(const btVector3& from, const btVector3& to, uint32_t mask, bool hitTriggers,
                 const BodyRecord* ignore, RaycastHit& hit, btVector3* normal = nullptr,
                 const btCollisionObject** hitObject = nullptr);
    /// Objects a body's wheel rays may hit this step: those whose boxes touch `lo`..`hi`.
    /// False when there are too many to list (then cast against the whole world).
    bool WheelCandidates(const glm::vec3& lo, const glm::vec3& hi, const BodyRecord& body,
                         std::vector<const btCollisionObject*>& out);
    /// One wheel's ray: from above the mount down past full droop, and what it may hit.
    struct WheelRay {
        glm::vec3 from, to;
        uint32_t mask;
    };
    static constexpr int kWheelRays = 16;  // rays of one body, at most
    struct WheelContact;
    /// Closest hit of each of `count` rays among the candidates, into each contact's hit
    /// (left as it was for a ray that hits none of them, with a null hit object).
    void CastAmong(const std::vector<const btCollisionObject*>& candidates, int count,
                   const WheelRay* rays, WheelContact* contacts,
                   const btCollisionObject** hitObjects);
    // The steps of StepWheels for one body, and for a wheel on no body.
    struct BodyFrame;
    void CastWheelRays(const BodyRecord& b, const BodyFrame& frame, bool drivable,
                       WheelContact* contacts, const btCollisionObject** hitObjects);
    static void SenseWheel(const WheelCollider& wc, const BodyFrame& frame, int index,
                           const btCollisionObject* hitObject, WheelContact& contact,
                           WheelState& state);
    static void ApplyWheelResult(WheelCollider& wc, const WheelState& state,
                                 const WheelContact& contact);
    static void SpinDownLoose(WheelCollider& wc, float dt);
    /// The collider a Bullet object and compound child index stand for.
    ColliderRecord* ColliderOf(const btCollisionObject* obj, int childIndex) const;
    static const FilterInfo* FilterOf(const btCollisionObject* obj);

    Scene& scene;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    CollisionFilter filter;
    ContactTracker contacts;

    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<WheelRecord>> wheels;
    // Records that left but whose shapes a compound may still use until the next flush.
    std::vector<std::unique_ptr<ColliderRecord>> graveyard;
    std::vector<const btCollisionObject*> wheelCandidates;  // reused every step
    /// What a wheel's ray found, kept beside the solver's state.
    struct WheelContact {
        RaycastHit hit;
        btRigidBody* ground = nullptr;  // a dynamic or kinematic body under the wheel
    };
    std::vector<WheelState> wheelStates;  // one body's wheels, reused every step
    std::vector<WheelContact> wheelContacts;
    /// Standalone colliders in one dense list, polled every step for moves made by game
    /// code; each holds the pose last given to Bullet.
    struct Probe {
        ColliderRecord* rec;
        const GameObject* object;  // held here so that polling touches only the object
        TransformWatch watch;
    };
    std::vector<Probe> probes;
    uint64_t nextId = 1;
    double* solverSeconds = nullptr;  // Bullet's share of each step is added here when set
    bool structureDirty = true;  // something to do at the next flush
    bool resolveAll = false;     // a body came or went: every collider re-decides its owner

private:
    void BuildStandalone(ColliderRecord& rec);
    void RemoveStandalone(ColliderRecord& rec);
    struct BodyLayout;
    BodyLayout Layout(const BodyRecord& rec, const glm::vec3& pos, const glm::quat& rot) const;
    void RebuildBody(BodyRecord& rec);
    void UpdateMass(BodyRecord& rec);
    void DetachChild(ColliderRecord& rec);
    void RebuildProbes();
    BodyRecord* OwnerFor(const Collider& c) const;
};

/// Whether a ray or sweep may stop at `obj`: its group is in `mask`, a trigger only with
/// `hitTriggers`, nothing moving with `ignore`, and a body the physics moves (any but a
/// kinematic one) only with `hitMovingBodies`.
bool CastAdmits(const btCollisionObject* obj, uint32_t mask, bool hitTriggers,
                const BodyRecord* ignore, bool hitMovingBodies = true);

}  // namespace gh::detail

#pragma once
// What the world keeps for each registered collider, body and wheel. Internal.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/physics/transform_watch.h"

namespace gh {
class Collider;
class RigidBody;
class WheelCollider;
}  // namespace gh

namespace gh::detail {

struct BodyRecord;
struct WheelRecord;
struct WorldImpl;

/// Marks what a Bullet object's user pointer holds.
enum ObjectKind : int { kStandaloneCollider = 1, kBodyObject = 2 };

/// Filtering facts about one Bullet collision object.
struct FilterInfo {
    BodyRecord* owner = nullptr;  // body it moves with (null: static)
    uint32_t group = 0;
    uint32_t mask = 0;
    bool trigger = false;
};

/// A built shape and what it needs kept alive.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;  // mesh colliders
    std::vector<float> heights;            // heightfields (Bullet reads them in place)
    int columns = 0, rows = 0;             // heightfield grid size
    float heightMid = 0.0f;                // raw height at the shape's origin
    glm::vec3 offset{0.0f};                // shape origin in the object's local space
    float volume = 0.0f;                   // m³, for the mass split of compounds
    glm::vec3 unitInertia{0.0f};           // principal moments for 1 kg
    bool convex = true;
};

struct ColliderRecord {
    WorldImpl* world = nullptr;
    Collider* comp = nullptr;  // null once the component left
    uint64_t id = 0;           // unique for the world's life; pair keys use it
    BuiltShape built;
    bool trigger = false;
    BodyRecord* owner = nullptr;                // body this collider belongs to
    int childIndex = -1;                        // index in owner's compound, -1 when standalone
    std::unique_ptr<btCollisionObject> object;  // standalone: static or trigger
    FilterInfo filter;
    TransformWatch watch;  // pose given to a standalone object just built, until its probe takes it
    int probe = -1;        // index in WorldImpl::probes while standalone
    bool needsResolve = true;  // owner and shape to be (re)decided at the next flush
};

struct BodyRecord {
    WorldImpl* world = nullptr;
    RigidBody* comp = nullptr;
    uint64_t id = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> children;  // compound order
    FilterInfo filter;
    glm::vec3 com{0.0f};   // centre of mass in the object's local space
    TransformWatch watch;  // the object's pose as last synced with the body
    // The object's pose after the last two steps, for drawing between them.
    glm::vec3 lastPosition{0.0f}, position{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f}, rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 preStepVelocity{0.0f};  // for the relative velocity of collisions
    glm::vec3 preStepAngular{0.0f};
    std::vector<WheelRecord*> wheels;  // rebuilt at each flush
    bool dirty = true;                 // colliders or kind changed: rebuild the Bullet body
    bool massDirty = false;            // mass, centre of mass or inertia changed: update in place
    bool inWorld = false;

    /// The pose now is where the object stands, after the step before as well (nothing to
    /// draw between: a new body, a teleport, a body at rest).
    void HoldPose(const glm::vec3& p, const glm::quat& q) {
        lastPosition = position = p;
        lastRotation = rotation = q;
    }
    /// A step moved the object to p, q.
    void StepPose(const glm::vec3& p, const glm::quat& q) {
        lastPosition = position;
        lastRotation = rotation;
        position = p;
        rotation = q;
    }
};

struct WheelRecord {
    WorldImpl* world = nullptr;
    WheelCollider* comp = nullptr;
    BodyRecord* body = nullptr;
};

}  // namespace gh::detail

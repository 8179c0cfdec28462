/*
 * Casts one ray through the whole Bullet world and reports the nearest admitted hit in engine
 * terms. CastAdmits decides which objects count, and RayCallback applies it to each proxy Bullet
 * offers, before the shape itself is tested. CastRay then turns the result into a point, a normal,
 * a distance and the components hit.
 */
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_impl.h"

namespace gh::detail {

// An object must pass every test, the group mask last. One without a filter record is refused.
bool CastAdmits(const btCollisionObject* obj, uint32_t mask, bool hitTriggers,
                const BodyRecord* ignore, bool hitMovingBodies) {
    const FilterInfo* f = WorldImpl::FilterOf(obj);
    if (!f) return false;
    if (ignore && f->owner == ignore) return false;
    if (f->trigger && !hitTriggers) return false;
    // Only dynamic bodies are left out here; colliders without an owner and kinematic bodies still
    // count.
    if (!hitMovingBodies && f->owner && !f->owner->comp->isKinematic()) return false;
    return (f->group & mask) != 0;
}

namespace {

struct RayCallback final : public btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, uint32_t m, bool t, const BodyRecord* i)
        : ClosestRayResultCallback(from, to), mask(m), triggers(t), ignore(i) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return CastAdmits(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                          triggers, ignore);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a compound the triangle index is the child's index.
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    uint32_t mask;
    bool triggers;
    const BodyRecord* ignore;
    int child = -1;
};

}  // namespace

// On a miss nothing is written to hit, normal or hitObject. The last two may be null.
bool WorldImpl::CastRay(const btVector3& from, const btVector3& to, uint32_t mask, bool hitTriggers,
                        const BodyRecord* ignore, RaycastHit& hit, btVector3* normal,
                        const btCollisionObject** hitObject) {
    RayCallback cb(from, to, mask, hitTriggers, ignore);
    world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    btVector3 n = cb.m_hitNormalWorld;
    // Normalising a zero vector would divide by zero, so it is left as it is.
    if (n.length2() > 0) n.normalize();
    btVector3 dir = to - from;
    if (n.dot(dir) > 0) n = -n;  // face the ray, whichever side of a triangle it met
    hit.point = ToGlm(cb.m_hitPointWorld);
    hit.normal = ToGlm(n);
    hit.distance = cb.m_closestHitFraction * dir.length();
    // For a compound, the child index picks the collider that was struck.
    ColliderRecord* rec = ColliderOf(cb.m_collisionObject, cb.child);
    hit.collider = rec ? rec->comp : nullptr;
    hit.rigidbody = rec && rec->owner ? rec->owner->comp : nullptr;
    if (normal) *normal = n;
    if (hitObject) *hitObject = cb.m_collisionObject;
    return true;
}

}  // namespace gh::detail

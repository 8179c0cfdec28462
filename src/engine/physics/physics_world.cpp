/*
 * Fronts the Bullet world held in impl_, which does the stepping and keeps the body and collider
 * records. Both casts take the same path: reject unusable input, flush pending changes, normalise
 * the direction, query up to maxDistance, and fill the caller's hit only on success. Raycast hands
 * the query to impl_, while SphereCast runs Bullet's convex sweep here with its own callback.
 */
#include "engine/physics/physics_world.h"

#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_impl.h"

namespace gh {

namespace {

// Adds two things to Bullet's closest-hit callback: candidates are filtered through CastAdmits,
// and the child index of the accepted hit is remembered so the collider inside a compound can be
// found.
struct SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, uint32_t m, bool t, bool moving)
        : ClosestConvexResultCallback(from, to), mask(m), triggers(t), movingBodies(moving) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return detail::CastAdmits(static_cast<const btCollisionObject*>(proxy->m_clientObject),
                                  mask, triggers, nullptr, movingBodies);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        // Overwritten with each result, so it ends up belonging to the same hit as the base
        // class's fields; -1 means Bullet gave no part index.
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
    uint32_t mask;
    bool triggers;
    bool movingBodies;
    int child = -1;
};

// The direction must be longer than about 1e-6 so it can be normalised. Summing its components
// lets one check catch a NaN or infinity in any of them.
bool ValidCast(const glm::vec3& dir, float maxDistance) {
    return std::isfinite(maxDistance) && maxDistance > 0.0f && glm::dot(dir, dir) > 1e-12f &&
           std::isfinite(dir.x + dir.y + dir.z);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    // A scene with no physics, or with another ScenePhysics type, fails this cast and gets a new
    // world.
    if (auto* w = dynamic_cast<PhysicsWorld*>(scene.physics())) return *w;
    auto owned = std::make_unique<PhysicsWorld>(scene);
    // Taken before the move, which leaves owned null.
    PhysicsWorld& ref = *owned;
    scene.setPhysics(std::move(owned));
    return ref;
}

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<detail::WorldImpl>(scene)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) {
    impl_->Step(dt);
}

void PhysicsWorld::TimeSolverInto(double* seconds) {
    // The pointer itself is kept, so the target must outlive the timing or be cleared with null
    // first.
    impl_->solverSeconds = seconds;
}

glm::vec3 PhysicsWorld::gravity() const {
    return detail::ToGlm(impl_->world.getGravity());
}

void PhysicsWorld::setGravity(const glm::vec3& g) {
    impl_->world.setGravity(detail::ToBt(g));
    // Bodies copy the world's gravity when added; keep the ones that use it in step.
    for (auto& b : impl_->bodies)
        if (b->body && b->comp->useGravity()) b->body->setGravity(detail::ToBt(g));
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, uint32_t mask, bool hitTriggers) {
    if (!ValidCast(direction, maxDistance)) return false;
    // Applies pending collider and body changes first, so the ray sees the current setup.
    impl_->Flush();
    glm::vec3 d = glm::normalize(direction);
    RaycastHit h;
    if (!impl_->CastRay(detail::ToBt(origin), detail::ToBt(origin + d * maxDistance), mask,
                        hitTriggers, nullptr, h))
        return false;
    hit = h;
    return true;
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              float maxDistance, RaycastHit& hit, uint32_t mask, bool hitTriggers,
                              bool hitMovingBodies) {
    // Written as a negated comparison so that a NaN radius is rejected too.
    if (!ValidCast(direction, maxDistance) || !(radius > 0.0f)) return false;
    impl_->Flush();
    glm::vec3 d = glm::normalize(direction);
    btVector3 from = detail::ToBt(origin), to = detail::ToBt(origin + d * maxDistance);
    btSphereShape sphere(radius);
    btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
    SweepCallback cb(from, to, mask, hitTriggers, hitMovingBodies);
    impl_->world.convexSweepTest(&sphere, a, b, cb, 0.0f);
    if (!cb.hasHit()) return false;
    btVector3 n = cb.m_hitNormalWorld;
    // A zero normal is left as it is, since normalising would divide by zero.
    if (n.length2() > 0) n.normalize();
    hit.point = detail::ToGlm(cb.m_hitPointWorld);
    hit.normal = detail::ToGlm(n);
    // The sweep covers exactly maxDistance, so a fraction of 0.25 over 8 units means the centre
    // travelled 2.
    hit.distance = cb.m_closestHitFraction * maxDistance;
    detail::ColliderRecord* rec = impl_->ColliderOf(cb.m_hitCollisionObject, cb.child);
    hit.collider = rec ? rec->comp : nullptr;
    // Stays null for a collider that belongs to no body.
    hit.rigidbody = rec && rec->owner ? rec->owner->comp : nullptr;
    return true;
}

size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}
size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size();
}

}  // namespace gh

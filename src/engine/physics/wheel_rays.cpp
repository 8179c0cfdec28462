/*
 * Casts a bundle of wheel rays in two stages. WheelCandidates asks the broadphase once which
 * objects lie in a box and drops triggers and the wheels' own body; CastAmong then tests the rays
 * against that short list only. For each ray it keeps the nearest hit as a fraction of the
 * segment, and fills in the contacts once all candidates have been tried.
 */
#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/heightfield_ray.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/world_impl.h"

namespace gh::detail {

namespace {

// The 33rd object does not fit: it sets the overflow flag, and WheelCandidates reports failure.
constexpr size_t kMaxCandidates = 32;

struct CandidateList final : public btBroadphaseAabbCallback {
    CandidateList(const BodyRecord& b, std::vector<const btCollisionObject*>& o)
        : body(b), out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const FilterInfo* f = WorldImpl::FilterOf(obj);
        // Returning true here means "skip this one and go on", not "accept".
        if (!f || f->trigger || f->owner == &body) return true;
        if (out.size() == kMaxCandidates) {
            // The flag stays set, so it does not matter whether the broadphase stops at false or
            // offers more objects: a full list refuses them too.
            overflow = true;
            return false;
        }
        out.push_back(obj);
        return true;
    }
    const BodyRecord& body;
    std::vector<const btCollisionObject*>& out;
    bool overflow = false;
};

// Bullet's closest-hit result, plus which child shape was hit, so that ColliderOf can find the
// collider inside a compound.
struct SingleRay final : public btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    int child = -1;
};

// Whether the segment's own bounds meet the box: cheap, and enough to skip far objects (the
// shape's test sorts out the rest).
bool SegmentTouchesBox(const glm::vec3& a, const glm::vec3& b, const btVector3& lo,
                       const btVector3& hi) {
    glm::vec3 mn = glm::min(a, b), mx = glm::max(a, b);
    // Touching counts as meeting. A diagonal segment can pass this test and still miss the box,
    // but one that fails it cannot hit anything inside.
    return mn.x <= hi.x() && mx.x >= lo.x() && mn.y <= hi.y() && mx.y >= lo.y() && mn.z <= hi.z() &&
           mx.z >= lo.z();
}

}  // namespace

// On false, out holds only part of the objects in the box, so a cast among them could miss the
// nearest one.
bool WorldImpl::WheelCandidates(const glm::vec3& lo, const glm::vec3& hi, const BodyRecord& body,
                                std::vector<const btCollisionObject*>& out) {
    out.clear();
    CandidateList list(body, out);
    broadphase.aabbTest(ToBt(lo), ToBt(hi), list);
    return !list.overflow;
}

// count must not exceed kWheelRays, the size of the arrays below. A ray that meets nothing gets a
// null hitObjects entry, and its contact is left as it was.
void WorldImpl::CastAmong(const std::vector<const btCollisionObject*>& candidates, int count,
                          const WheelRay* rays, WheelContact* contacts,
                          const btCollisionObject** hitObjects) {
    float best[kWheelRays];
    int bestChild[kWheelRays];
    glm::vec3 bestNormal[kWheelRays];
    for (int i = 0; i < count; ++i) {
        // 1 is the end of the segment. Later comparisons are strict, so a hit exactly at the end
        // does not count.
        best[i] = 1.0f;
        bestChild[i] = -1;
        hitObjects[i] = nullptr;
    }
    // Candidates outside, rays inside: each object's set-up is done once for all the rays.
    for (const btCollisionObject* obj : candidates) {
        // Used without a null check: the candidates must come from WheelCandidates, which drops
        // objects without a filter.
        const FilterInfo* f = FilterOf(obj);
        const btBroadphaseProxy* proxy = obj->getBroadphaseHandle();
        const btTransform& xf = obj->getWorldTransform();
        const ColliderRecord* rec = obj->getUserIndex() == kStandaloneCollider
                                        ? static_cast<const ColliderRecord*>(obj->getUserPointer())
                                        : nullptr;
        bool terrain = rec && !rec->built.heights.empty();
        HeightGrid grid;
        btTransform inv = btTransform::getIdentity();
        if (terrain) {
            // Terrain: our own grid walk; Bullet's test visits far more of the grid.
            grid = HeightGrid{rec->built.heights.data(), rec->built.columns, rec->built.rows,
                              ToGlm(obj->getCollisionShape()->getLocalScaling()),
                              rec->built.heightMid};
            inv = xf.inverse();
        }
        for (int i = 0; i < count; ++i) {
            const WheelRay& ray = rays[i];
            if (!(f->group & ray.mask)) continue;
            if (!SegmentTouchesBox(ray.from, ray.to, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
            if (terrain) {
                float t;
                glm::vec3 n;
                // The grid is walked in the terrain's own space. Moving both ends rigidly keeps
                // fractions along the segment, so t compares directly with best.
                if (RayHeightGrid(grid, ToGlm(inv * ToBt(ray.from)), ToGlm(inv * ToBt(ray.to)), t,
                                  n) &&
                    t < best[i]) {
                    best[i] = t;
                    hitObjects[i] = obj;
                    bestChild[i] = -1;
                    // Only the basis is applied, since a direction must turn with the terrain but
                    // not shift with it.
                    bestNormal[i] = ToGlm(xf.getBasis() * ToBt(n));
                }
                continue;
            }
            btVector3 a = ToBt(ray.from), b = ToBt(ray.to);
            SingleRay cb(a, b);
            // Starting from the best fraction so far lets Bullet discard anything farther away.
            cb.m_closestHitFraction = best[i];
            btTransform ta(btQuaternion::getIdentity(), a), tb(btQuaternion::getIdentity(), b);
            btCollisionWorld::rayTestSingle(ta, tb, const_cast<btCollisionObject*>(obj),
                                            obj->getCollisionShape(), xf, cb);
            if (cb.hasHit() && cb.m_closestHitFraction < best[i]) {
                best[i] = cb.m_closestHitFraction;
                hitObjects[i] = obj;
                bestChild[i] = cb.child;
                bestNormal[i] = ToGlm(cb.m_hitNormalWorld.normalized());
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        const btCollisionObject* obj = hitObjects[i];
        if (!obj) continue;
        glm::vec3 d = rays[i].to - rays[i].from;
        glm::vec3 n = bestNormal[i];
        // The normal must oppose the ray, even when a triangle was met from behind.
        if (glm::dot(n, d) > 0.0f) n = -n;
        RaycastHit& hit = contacts[i].hit;
        hit.point = rays[i].from + d * best[i];
        hit.normal = n;
        // best is a fraction, not metres: 0.25 on a 2 m segment gives 0.5 m.
        hit.distance = best[i] * glm::length(d);
        ColliderRecord* rec = ColliderOf(obj, bestChild[i]);
        hit.collider = rec ? rec->comp : nullptr;
        hit.rigidbody = rec && rec->owner ? rec->owner->comp : nullptr;
    }
}

}  // namespace gh::detail

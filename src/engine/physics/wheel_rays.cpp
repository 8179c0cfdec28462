#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/heightfield_ray.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/world_impl.h"

namespace gh::detail {

namespace {

constexpr size_t kMaxCandidates = 32;

struct CandidateList final : public btBroadphaseAabbCallback {
    CandidateList(const BodyRecord& b, std::vector<const btCollisionObject*>& o)
        : body(b), out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const FilterInfo* f = WorldImpl::FilterOf(obj);
        if (!f || f->trigger || f->owner == &body) return true;
        if (out.size() == kMaxCandidates) {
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

struct SingleRay final : public btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    int child = -1;
};

bool SegmentTouchesBox(const glm::vec3& a, const glm::vec3& b, const btVector3& lo,
                       const btVector3& hi) {
    float t0 = 0.0f, t1 = 1.0f;
    return ClipToBox(a, b - a, ToGlm(lo), ToGlm(hi), {0, 1, 2}, t0, t1);
}

}  // namespace

bool WorldImpl::WheelCandidates(const glm::vec3& lo, const glm::vec3& hi, const BodyRecord& body,
                                std::vector<const btCollisionObject*>& out) {
    out.clear();
    CandidateList list(body, out);
    broadphase.aabbTest(ToBt(lo), ToBt(hi), list);
    return !list.overflow;
}

bool WorldImpl::CastAmong(const std::vector<const btCollisionObject*>& candidates,
                          const glm::vec3& from, const glm::vec3& to, uint32_t mask,
                          RaycastHit& hit, const btCollisionObject** hitObject) {
    float best = 1.0f;
    const btCollisionObject* bestObj = nullptr;
    int bestChild = -1;
    glm::vec3 bestNormal(0.0f);
    for (const btCollisionObject* obj : candidates) {
        const FilterInfo* f = FilterOf(obj);
        if (!(f->group & mask)) continue;
        const btBroadphaseProxy* proxy = obj->getBroadphaseHandle();
        if (!SegmentTouchesBox(from, to, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
        const btTransform& xf = obj->getWorldTransform();
        const ColliderRecord* rec = obj->getUserIndex() == kStandaloneCollider
                                        ? static_cast<const ColliderRecord*>(obj->getUserPointer())
                                        : nullptr;
        if (rec && !rec->built.heights.empty()) {
            // Terrain: our own grid walk; Bullet's test visits far more of the grid.
            HeightGrid grid{rec->built.heights.data(), rec->built.columns, rec->built.rows,
                            ToGlm(obj->getCollisionShape()->getLocalScaling()),
                            rec->built.heightMid};
            btTransform inv = xf.inverse();
            float t;
            glm::vec3 n;
            if (RayHeightGrid(grid, ToGlm(inv * ToBt(from)), ToGlm(inv * ToBt(to)), t, n) &&
                t < best) {
                best = t;
                bestObj = obj;
                bestChild = -1;
                bestNormal = ToGlm(xf.getBasis() * ToBt(n));
            }
            continue;
        }
        btVector3 a = ToBt(from), b = ToBt(to);
        SingleRay cb(a, b);
        cb.m_closestHitFraction = best;
        btTransform ta(btQuaternion::getIdentity(), a), tb(btQuaternion::getIdentity(), b);
        btCollisionWorld::rayTestSingle(ta, tb, const_cast<btCollisionObject*>(obj),
                                        obj->getCollisionShape(), xf, cb);
        if (cb.hasHit() && cb.m_closestHitFraction < best) {
            best = cb.m_closestHitFraction;
            bestObj = obj;
            bestChild = cb.child;
            bestNormal = ToGlm(cb.m_hitNormalWorld.normalized());
        }
    }
    if (!bestObj) return false;
    glm::vec3 d = to - from;
    if (glm::dot(bestNormal, d) > 0.0f) bestNormal = -bestNormal;
    hit.point = from + d * best;
    hit.normal = bestNormal;
    hit.distance = best * glm::length(d);
    ColliderRecord* rec = ColliderOf(bestObj, bestChild);
    hit.collider = rec ? rec->comp : nullptr;
    hit.rigidbody = rec && rec->owner ? rec->owner->comp : nullptr;
    if (hitObject) *hitObject = bestObj;
    return true;
}

}  // namespace gh::detail

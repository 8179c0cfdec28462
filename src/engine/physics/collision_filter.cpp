/*
 * Tells Bullet's broadphase which proxy pairs to keep, using each object's FilterInfo; a pair with
 * a side that has none is dropped.
 */
#include "engine/physics/collision_filter.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/world_impl.h"

namespace gh::detail {

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const FilterInfo* a = WorldImpl::FilterOf(o0);
    const FilterInfo* b = WorldImpl::FilterOf(o1);
    if (!a || !b) return false;
    if (a->owner && a->owner == b->owner) return false;
    // Both directions must agree: group 1 with mask 2 against group 2 with mask 4 fails, since 1 &
    // 4 is 0.
    if (!(a->group & b->mask) || !(b->group & a->mask)) return false;
    if (a->trigger || b->trigger) return a->owner || b->owner;
    bool dynA = a->owner && !a->owner->comp->isKinematic();
    bool dynB = b->owner && !b->owner->comp->isKinematic();
    return dynA || dynB;
}

}  // namespace gh::detail

#pragma once
// Which pairs of Bullet objects the broadphase keeps. Internal.
#include <btBulletDynamicsCommon.h>

namespace gh::detail {

/// Group and mask on both sides; never two parts of one body; a trigger meets anything
/// that moves; two solid colliders meet when at least one is dynamic (kinematic against
/// static or kinematic is left out, as is static against static).
struct CollisionFilter final : public btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

}  // namespace gh::detail

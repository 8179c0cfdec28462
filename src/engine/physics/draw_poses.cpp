// The in-between poses the frame is drawn with, and the stepped ones put back after.
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/records.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_impl.h"

namespace gh {

void PhysicsWorld::BeginDraw() {
    stepped_.clear();
    for (const auto& rec : impl_->bodies) {
        RigidBody* rb = rec->comp;
        if (!rec->inWorld || !rb || !rb->isActiveAndEnabled()) continue;
        if (rec->lastPosition == rec->position && rec->lastRotation == rec->rotation) continue;
        glm::vec3 p;
        glm::quat q;
        rb->GetInterpolatedPose(p, q);
        Transform& t = rb->transform();
        stepped_.push_back({&t, t.localPosition, t.localRotation});
        t.setPosition(p);
        t.setRotation(q);
    }
}

void PhysicsWorld::EndDraw() {
    // Last moved first: a body carried by another is restored before its carrier.
    for (auto it = stepped_.rbegin(); it != stepped_.rend(); ++it) {
        it->transform->localPosition = it->localPosition;
        it->transform->localRotation = it->localRotation;
    }
    stepped_.clear();
}

}  // namespace gh

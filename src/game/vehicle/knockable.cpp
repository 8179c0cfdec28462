#include "game/vehicle/knockable.h"

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/openworld/batch_piece.h"

namespace gh {

void Knockable::OnCollisionEnter(const Collision& collision) {
    RigidBody* truck = collision.rigidbody;
    if (knocked_ || !truck || truck->isKinematic() || truck->mass() < kHeavy) return;
    // Level: a prop stands upright, so only the way across the ground counts.
    glm::vec3 into = collision.normal;  // from the truck towards the prop
    into.y = 0.0f;
    if (glm::length(into) < 1e-3f) return;
    into = glm::normalize(into);
    const glm::vec3 v = truck->velocity();
    const float taken = collision.impulse / truck->mass();  // speed the hit took, m/s
    if (taken + glm::dot(v, into) < kLeastSpeed) return;
    knocked_ = true;
    truck->setVelocity(v + into * (kKeptShare * taken));

    if (BatchPiece* piece = gameObject().GetComponent<BatchPiece>()) piece->Leave();
    // Sensors (a crown the camera sees through) would ride along inside the loose body.
    for (GameObject* child : gameObject().children())
        for (Collider* c : child->GetComponents<Collider>())
            if (c->isTrigger()) c->setEnabled(false);
    // Loose, it leans away from the truck and topples as it is pushed.
    RigidBody& body = gameObject().AddComponent<RigidBody>();
    body.setMass(mass);
    const glm::vec3 push = truck->velocity();
    body.setVelocity(glm::vec3(push.x, 0.0f, push.z) * 0.6f);
    body.setAngularVelocity(glm::cross(glm::vec3(0, 1, 0), into) * 2.0f);
}

}  // namespace gh

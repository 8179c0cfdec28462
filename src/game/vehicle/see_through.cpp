#include "game/vehicle/see_through.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/openworld/batch_piece.h"
#include "game/vehicle/knockable.h"

namespace gh {

namespace {
constexpr float kOutRate = 1.0f / 0.15f;  // opacity a second, fading out and back in
constexpr float kInRate = 1.0f / 0.5f;
}  // namespace

SeeThrough* SeeThrough::Of(const Collider& collider) {
    GameObject& o = collider.gameObject();
    if (auto* s = o.GetComponent<SeeThrough>()) return s;
    return o.parent() ? o.parent()->GetComponent<SeeThrough>() : nullptr;
}

void SeeThrough::AddCrown(GameObject& object, const glm::vec3& centre, float radius) {
    GameObject& crown = object.scene().CreateObject("Crown", &object);
    auto& sphere = crown.AddComponent<SphereCollider>();
    sphere.setTrigger(true);
    sphere.setCenter(centre);
    sphere.setRadius(radius);
    sphere.setCollisionFilter(kSightGroup, 0u);
    // The crown rides on its object, so it stands as still as the object's own collider
    // promises (a knock switches the crowns off before the object moves).
    if (const Collider* own = object.GetComponent<Collider>())
        sphere.setStationary(own->stationary());
}

void SeeThrough::InTheWay() {
    held_ = kHold;
    if (fading_ || !isActiveAndEnabled()) return;
    MeshRenderer* r = gameObject().GetComponent<MeshRenderer>();
    if (!r || !r->isActiveAndEnabled()) {
        BatchPiece* piece = gameObject().GetComponent<BatchPiece>();
        if (!piece || piece->apart()) return;
        piece->Leave();
        drawnApart_ = true;
        r = gameObject().GetComponent<MeshRenderer>();
    }
    if (!r || !r->material) return;
    saved_ = r->material;
    own_ = std::make_shared<Material>(*saved_);
    own_->transparent = true;
    r->material = own_;
    fading_ = true;
    StartRoutine([this] { return Ease(); });
}

bool SeeThrough::Ease() {
    const float dt = time().deltaTime;
    const bool held = held_ > 0.0f;
    held_ -= dt;
    opacity_ =
        held ? std::max(kFaded, opacity_ - kOutRate * dt) : std::min(1.0f, opacity_ + kInRate * dt);
    own_->color.a = saved_->color.a * opacity_;
    if (held || opacity_ < 1.0f) return true;
    // Clear again: drawn as before, back in its batch unless a truck has knocked it loose.
    if (MeshRenderer* r = gameObject().GetComponent<MeshRenderer>()) r->material = saved_;
    const Knockable* k = gameObject().GetComponent<Knockable>();
    if (drawnApart_ && !(k && k->knocked()))
        if (BatchPiece* piece = gameObject().GetComponent<BatchPiece>()) piece->Rejoin();
    drawnApart_ = false;
    fading_ = false;
    own_.reset();
    return false;
}

}  // namespace gh

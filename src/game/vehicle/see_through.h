#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace gh {

class Collider;

/// A thin thing (a trunk, a post, a tree's crown) the chase camera sees through: while it
/// stands between the camera and the truck it fades, and it comes back once the way has been
/// clear for a moment. A piece of a scenery batch is drawn apart while it is faded.
class SeeThrough final : public Component {
public:
    /// Group of the sensors that give a crown its shape for the camera's sight line alone:
    /// they meet no body and wheels do not stand on them.
    static constexpr uint32_t kSightGroup = 1u << 29;
    /// Opacity while in the way.
    static constexpr float kFaded = 0.3f;
    /// How long it stays faded after the camera last found it in the way, s.
    static constexpr float kHold = 0.4f;

    /// The camera found it between itself and the truck this frame.
    void InTheWay();
    float opacity() const { return opacity_; }
    bool fading() const { return fading_; }

    /// The see-through thing a collider gives shape to (on its object or the parent), or null.
    static SeeThrough* Of(const Collider& collider);
    /// A crown the camera's sight line meets: a sensor sphere of `radius` at `centre` (in the
    /// frame of `object`) on a new child of it.
    static void AddCrown(GameObject& object, const glm::vec3& centre, float radius);

    const char* typeName() const override { return "SeeThrough"; }

private:
    bool Ease();  // one frame of the fade; false once it is over

    float opacity_ = 1.0f;
    float held_ = 0.0f;
    bool fading_ = false;
    bool drawnApart_ = false;
    MaterialPtr saved_, own_;
};

}  // namespace gh

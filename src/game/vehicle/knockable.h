#pragma once
#include "engine/core/component.h"

namespace gh {

/// A tree or a small prop a truck knocks over rather than stopping dead against. When a heavy
/// body (a truck) runs into it, the body gets back most of the speed the hit took from it, and
/// the prop falls over as a loose body; one drawn as part of a scenery batch leaves the batch
/// first, so it is seen to fall. A nudge at walking pace leaves it standing.
class Knockable final : public Component {
public:
    /// Mass of the prop once it is knocked loose, kg.
    float mass = 250.0f;

    /// Bodies lighter than this (loose cargo, a fallen prop) do not knock props, kg.
    static constexpr float kHeavy = 800.0f;
    /// Slower hits than this leave the prop standing, m/s.
    static constexpr float kLeastSpeed = 1.5f;
    /// Share of the speed the hit took that the truck gets back.
    static constexpr float kKeptShare = 0.75f;

    void OnCollisionEnter(const Collision& collision) override;
    const char* typeName() const override { return "Knockable"; }

    bool knocked() const { return knocked_; }

private:
    bool knocked_ = false;
};

}  // namespace gh

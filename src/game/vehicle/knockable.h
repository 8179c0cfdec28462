#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

class RigidBody;

/// A tree or a small prop a truck knocks over or brushes past rather than stopping dead
/// against. When a heavy body (a truck) runs into it, the body gets back most of the speed
/// the hit took from it, and the prop gives way: one with a look of its own falls over as a
/// loose body; one drawn as part of the scenery lets the truck by and stands firm again
/// once it has gone. A nudge at walking pace leaves it standing.
class Knockable final : public Component {
public:
    enum class Give { FallOver, LetBy };
    Give give = Give::FallOver;
    /// Mass of the prop once it is knocked loose, kg.
    float mass = 250.0f;

    /// Bodies lighter than this (loose cargo, a fallen prop) do not knock props, kg.
    static constexpr float kHeavy = 800.0f;
    /// Slower hits than this leave the prop standing, m/s.
    static constexpr float kLeastSpeed = 1.5f;
    /// Share of the speed the hit took that the truck gets back.
    static constexpr float kKeptShare = 0.75f;
    /// A let-by prop stands firm again after this long, s, once the truck that passed is
    /// this far from it, m.
    static constexpr float kStandAgainAfter = 2.0f;
    static constexpr float kClearOf = 7.0f;

    void OnCollisionEnter(const Collision& collision) override;
    void ListOperations(OperationList& ops) override;
    const char* typeName() const override { return "Knockable"; }

    bool knocked() const { return knocked_; }

private:
    void StandAgain();

    bool knocked_ = false;
    Ref<RigidBody> passer_;
};

}  // namespace gh

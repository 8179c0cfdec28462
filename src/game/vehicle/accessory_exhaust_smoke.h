#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

class CarController;
class ParticleEmitter;

/// Exhaust puffs from the truck's pipe: a thin stream at idle, thicker and darker with the
/// revs and the throttle.
class ExhaustSmoke final : public Component, public ReferenceChecked {
public:
    Ref<CarController> car;
    Ref<ParticleEmitter> emitter;  ///< on the pipe's end
    float idleRate = 3.0f;         ///< puffs a second at idle
    float fullRate = 16.0f;        ///< at full revs

    void Update() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "ExhaustSmoke"; }
};

}  // namespace gh

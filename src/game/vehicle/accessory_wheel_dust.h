#pragma once
#include <array>
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

class CarController;
class ParticleEmitter;
class WheelCollider;

/// Dust thrown up behind the wheels on dirt and gravel: puffs at each grounded wheel's
/// contact point, more of them the faster the truck goes, the rear wheels' the thickest.
/// Which ground is dusty is the scene's to say.
class WheelDust final : public Component, public ReferenceChecked {
public:
    Ref<CarController> car;
    std::array<Ref<WheelCollider>, 4> wheels{};  ///< drive-model order: 0, 1 front
    Ref<ParticleEmitter> emitter;
    /// True where the ground at a contact point gives off dust; empty: nowhere.
    std::function<bool(const glm::vec3& point)> dusty;
    float minSpeed = 2.5f;      ///< m/s before any dust rises
    float puffsPerMetre = 0.3f; ///< of a rear wheel's travel (a front one's is half)

    void Update() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "WheelDust"; }

private:
    std::array<float, 4> owed_{};
};

}  // namespace gh

#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "game/reference_check.h"

namespace gh {

class CarController;

/// Lights the truck's brake lamps while the foot brake is pressed: the lamps' shared
/// material glows in proportion to the drive model's BrakeInput.
class BrakeLights final : public Component, public ReferenceChecked {
public:
    Ref<CarController> car;
    /// The material every brake lamp of this truck draws with (its own, not shared).
    MaterialPtr lamp;
    glm::vec4 offColor{0.47f, 0.09f, 0.08f, 1.0f};
    glm::vec4 onColor{1.0f, 0.19f, 0.13f, 1.0f};
    /// Added light at full brake.
    glm::vec3 onEmissive{1.2f, 0.15f, 0.08f};

    void Update() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "BrakeLights"; }
};

}  // namespace gh

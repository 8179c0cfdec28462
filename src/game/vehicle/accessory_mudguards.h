#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/reference_check.h"

namespace gh {

class CarController;
class GameObject;

/// Keeps each mudguard over its wheel: a guard rides up and down with its wheel's visible
/// mesh, and the front guards turn with the steering. Guards and wheel meshes are children
/// of the truck's root, so their local poses share one frame.
class Mudguards final : public Component, public ReferenceChecked {
public:
    struct Guard {
        Ref<GameObject> guard;
        Ref<GameObject> wheel;  ///< the visible wheel the guard covers
        bool steers = false;
    };
    Ref<CarController> car;
    /// Wheel order as the drive model's: 0 and 1 front, 2 and 3 rear. Unused slots stay empty.
    std::array<Guard, 4> guards{};

    void LateUpdate() override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "Mudguards"; }
};

}  // namespace gh

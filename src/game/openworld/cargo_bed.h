#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"

namespace gh {

/// The load space of a truck, in the truck's own frame: the floor's centre and its size
/// across (x) and along (z) between the side boards, the tailgate and the headboard.
class CargoBed final : public Component {
public:
    glm::vec3 floorCentre{0.0f};
    glm::vec2 size{1.8f, 2.0f};
    const char* typeName() const override { return "CargoBed"; }
};

/// Sits on a cargo load's object; its children are the loose items. When the load is
/// switched on at the pick-up the items are set down on the bed of the truck that is
/// active, packed in rows from the tailgate forwards, moving with the truck. From then
/// on they ride on the bed as free bodies, and can slide or fall off.
class CargoLoader final : public Component {
public:
    /// Size of each item as it lies (x across, y up, z along), in child order.
    std::vector<glm::vec3> extents;

    /// Loads on every activation; a load made in play (its items added after the loader)
    /// is set down when it starts, before the next physics step.
    void OnEnable() override;
    void Start() override;
    const char* typeName() const override { return "CargoLoader"; }

private:
    bool Load();
    bool loaded_ = false;
};

}  // namespace gh

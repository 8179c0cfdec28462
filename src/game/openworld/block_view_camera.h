#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace gh {

/// The finished-block view: when switched on it stands across the street from the block
/// just finished (the stage tells which) and circles slowly round it.
class BlockViewCamera final : public Component {
public:
    /// Centre of each block's plot (ground level), in building order.
    std::array<glm::vec3, 9> blocks{};
    float distance = 34.0f;
    float height = 14.0f;
    float degreesPerSecond = 8.0f;

    void OnEnable() override;
    void LateUpdate() override;
    const char* typeName() const override { return "BlockViewCamera"; }

private:
    void Place();
    int block_ = 0;
    float angle_ = 0.0f;
};

}  // namespace gh

#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/component.h"

namespace gh {

class MeshRenderer;

/// Small things scattered on the ground round the camera at the high setting: grass tufts
/// and stones. Each lies in a cell of a fixed world grid, so the same tuft stays put while
/// the patch is laid again round a camera that has moved on; nothing at the low setting.
/// Needs a MeshRenderer on its object (the patch is drawn in world space).
class GroundDetail final : public Component {
public:
    /// Ground height at (x, z), or nothing where no detail belongs (roads, water, paving).
    std::function<std::optional<float>(float x, float z)> ground;
    float radius = 34.0f;     ///< metres round the camera
    float cell = 1.6f;        ///< one tuft or stone at most per cell
    float tuftShare = 0.5f;   ///< of the cells
    float stoneShare = 0.05f;
    glm::vec4 grass{0.56f, 0.76f, 0.34f, 1.0f};  // lit from the side, it reads darker
    glm::vec4 stone{0.55f, 0.53f, 0.5f, 1.0f};
    float relayDistance = 6.0f;  ///< the camera moves this far before the patch is laid again

    void Start() override;
    void LateUpdate() override;
    const char* typeName() const override { return "GroundDetail"; }

private:
    void Lay(const glm::vec3& centre);
    MeshRenderer* renderer();
    glm::vec3 laidAt_{1e9f};
};

}  // namespace gh

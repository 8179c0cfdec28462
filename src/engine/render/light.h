#pragma once
#include <glm/glm.hpp>

#include "engine/render/render_component.h"

namespace gh {

/// The directional sun: it shines along its object's +Z.
class Light final : public RenderComponent {
public:
    Light() : RenderComponent(Kind::Light) {}
    glm::vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;
    bool castShadows = true;
};

}  // namespace gh

#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/gl/gl.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/stream_geometry.h"

namespace gh {

class ParticleEmitter;

/// What the particle and transparent passes need to know about the view.
struct ViewInfo {
    glm::mat4 viewProj{1.0f};
    glm::vec3 cameraPos{0.0f};
    glm::vec3 cameraRight{1, 0, 0};
    glm::vec3 cameraUp{0, 1, 0};
    glm::vec3 fogColor{1.0f};
    glm::vec2 fogRange{0.0f};
    glm::vec3 lightTint{1.0f};  ///< ambient plus sun, for puffs
};

/// Every puff of every emitter, sorted far to near, in one blended draw.
class ParticlePass {
public:
    bool Init();
    /// Returns the number of puffs drawn.
    int Draw(const std::vector<const ParticleEmitter*>& emitters, const ViewInfo& view,
             float budget);

private:
    struct Vertex {
        float pos[3];
        float corner[2];
        uint8_t color[4];
    };
    ShaderProgram program_;
    StreamGeometry geo_;
    size_t iboQuads_ = 0;
    std::vector<Vertex> verts_;
};

}  // namespace gh

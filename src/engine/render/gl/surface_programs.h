#pragma once
#include <glm/glm.hpp>

#include "engine/render/gl/shader_program.h"

namespace gh {

struct Material;
class TextureCache;

/// Uniforms shared by every surface draw of a frame.
struct SurfaceFrame {
    glm::mat4 viewProj{1.0f};
    glm::mat4 lightViewProj{1.0f};
    glm::vec3 toSun{0, 1, 0};
    glm::vec3 sunColor{1.0f};
    glm::vec3 ambientSky{0.4f};
    glm::vec3 ambientGround{0.3f};
    glm::vec3 cameraPos{0.0f};
    glm::vec3 fogColor{1.0f};
    glm::vec2 fogRange{0.0f};
    double seconds = 0.0;  ///< the scene clock (drifting clouds)
    bool shadows = false;
    GLuint shadowMap = 0;
};

/// The surface shader variants (with or without shadows, a texture, welded flat faces);
/// switches between them as draws need and sets each one's frame uniforms once a frame.
class SurfacePrograms {
public:
    SurfacePrograms() = default;
    SurfacePrograms(const SurfacePrograms&) = delete;
    SurfacePrograms& operator=(const SurfacePrograms&) = delete;
    ~SurfacePrograms();
    bool Init();
    void BeginFrame(const SurfaceFrame& frame);
    /// Makes `m` current for a mesh (welded `flat` or not, reading the shadow map as
    /// DrawItem::shadowed says): picks the variant and the shadow map's filtering, sets the
    /// material's uniforms and texture.
    void Use(const Material& m, bool flat, int shadowed, TextureCache& textures, GLuint sampler,
             int64_t frameNumber);
    /// Forgets the current material (after other programs ran).
    void Reset() {
        currentMaterial_ = nullptr;
        current_ = nullptr;
        shadowRead_ = -1;
    }

private:
    struct Variant {
        ShaderProgram program;
        int64_t frameSet = -1;
    };
    Variant& Pick(bool shadowed, bool textured, bool flat) {
        return variants_[shadowed ? 1 : 0][textured ? 1 : 0][flat ? 1 : 0];
    }
    void SetFrameUniforms(Variant& v);

    Variant variants_[2][2][2];
    GLuint sharpShadows_ = 0;     ///< compares the shadow map's nearest texel
    GLuint filteredShadows_ = 0;  ///< blends the compares of the four round a point
    int shadowRead_ = -1;         ///< the shadow map's filtering bound, as DrawItem::shadowed
    Variant* current_ = nullptr;
    const Material* currentMaterial_ = nullptr;
    SurfaceFrame frame_;
    int64_t frameNumber_ = 0;
};

}  // namespace gh

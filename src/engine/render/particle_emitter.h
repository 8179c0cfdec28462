#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "engine/render/render_component.h"

namespace gh {

/// Smoke and dust: camera-facing puffs simulated on the CPU in world space, so a moving
/// wheel leaves its puffs behind. Simulated in Update with the scaled frame time.
class ParticleEmitter final : public RenderComponent {
public:
    ParticleEmitter() : RenderComponent(Kind::Particles) {}
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float life;
        float spin;  ///< radians, for variety
    };

    /// Puffs a second from the object's position while set.
    bool emitting = false;
    float rate = 20.0f;
    int maxParticles = 128;
    float lifetime = 1.6f;
    float startSize = 0.5f;
    float endSize = 2.2f;
    glm::vec4 startColor{0.85f, 0.83f, 0.80f, 0.55f};
    glm::vec4 endColor{0.75f, 0.74f, 0.72f, 0.0f};
    glm::vec3 startVelocity{0.0f, 0.8f, 0.0f};
    float velocityJitter = 0.6f;
    glm::vec3 acceleration{0.0f, 0.3f, 0.0f};
    float drag = 1.2f;  ///< per second

    void Update() override;
    /// Bursts `count` puffs at the object's position or at a world point.
    void Emit(int count);
    void EmitAt(const glm::vec3& world, int count);
    void Clear() { particles_.clear(); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Size and colour of a particle at its age.
    float sizeOf(const Particle& p) const;
    glm::vec4 colorOf(const Particle& p) const;

private:
    std::minstd_rand rng_{12345u};
    std::vector<Particle> particles_;
    float carry_ = 0.0f;  // fractional puffs owed by `rate`
};

}  // namespace gh

/*
 * Ages, moves and drops puffs once per update, then adds the new ones that `rate` owes. Emission
 * comes last, so expired puffs have already made room and new ones first move on the next update.
 * Size and colour are worked out from a puff's age on request, not stored.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace gh {

void ParticleEmitter::Update() {
    float dt = time().deltaTime;
    if (dt <= 0.0f) return;
    // Exponential decay slows a puff equally over a given time however it is cut into frames.
    float keep = std::exp(-drag * dt);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity * keep + acceleration * dt;
        p.position += p.velocity * dt;
    }
    // The survivors keep their order, so the front stays the oldest, which EmitAt relies on.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    if (emitting && rate > 0.0f) {
        // At rate 20 and dt 0.12, 2.4 puffs are owed: two come out and 0.4 waits.
        carry_ += rate * dt;
        int n = static_cast<int>(carry_);
        carry_ -= n;
        Emit(n);
    } else {
        carry_ = 0.0f;
    }
}

void ParticleEmitter::Emit(int count) { EmitAt(transform().position(), count); }

void ParticleEmitter::EmitAt(const glm::vec3& world, int count) {
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(particles_.size()) >= maxParticles) {
            // The oldest puff makes room: a long skid keeps smoking at the wheel.
            particles_.erase(particles_.begin());
        }
        if (maxParticles <= 0) return;
        Particle p;
        p.position = world + glm::vec3(u(rng_), u(rng_) * 0.5f + 0.5f, u(rng_)) * 0.15f;
        p.velocity = startVelocity + glm::vec3(u(rng_), u(rng_), u(rng_)) * velocityJitter;
        p.age = 0.0f;
        // Life falls between 0.6 and 1 times `lifetime`; the floor keeps age / life from dividing
        // by zero.
        p.life = std::max(0.05f, lifetime * (0.8f + 0.2f * u(rng_)));
        p.spin = u(rng_) * 3.14159f;
        particles_.push_back(p);
    }
}

float ParticleEmitter::sizeOf(const Particle& p) const {
    float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    return startSize + (endSize - startSize) * t;
}

glm::vec4 ParticleEmitter::colorOf(const Particle& p) const {
    float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    glm::vec4 c = glm::mix(startColor, endColor, t);
    c.a *= std::min(1.0f, p.age / 0.08f);  // fade in so a puff does not pop
    return c;
}

}  // namespace gh

#pragma once
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Small maths shared by the cameras and the ambient behaviours.
namespace gh {

/// The rotation whose forward (+Z) axis points along `direction` with `up` as near to its
/// up axis as it can be. A zero direction gives `fallback`; a direction along `up` keeps
/// the fallback's own up so it does not spin.
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up, const glm::quat& fallback);

/// `current` moved toward `target` by at most `maxDelta`.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

/// Share of the remaining distance to cover this frame when easing at `rate` per second:
/// the same path at any frame rate.
inline float EaseFactor(float rate, float dt) {
    return 1.0f - std::exp(-rate * dt);
}

}  // namespace gh

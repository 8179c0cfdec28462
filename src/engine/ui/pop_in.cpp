/*
 * Scales the object from `from` to 1, starting over at each OnEnable and going idle once the time
 * is used up. With `seconds` at zero or less it starts at full size, and Update never divides by
 * it.
 */
#include "engine/ui/pop_in.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace gh {

namespace {

// Ease-out with a small overshoot past 1 before it settles.
float EaseOutBack(float t) {
    // t = 0 gives 1 - 2.2 + 1.2 = 0, t = 1 gives 1, and the peak is about 1.05 near t = 0.64.
    constexpr float c = 1.2f;
    const float u = t - 1.0f;
    return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
}

}  // namespace

void PopIn::OnEnable() {
    t_ = 0.0f;
    running_ = seconds > 0.0f;
    transform().localScale = glm::vec3(running_ ? from : 1.0f);
}

void PopIn::Update() {
    if (!running_) return;
    t_ += time().unscaledDeltaTime;
    const float k = std::clamp(t_ / seconds, 0.0f, 1.0f);
    const float s = from + (1.0f - from) * EaseOutBack(k);
    transform().localScale = glm::vec3(s, s, 1.0f);
    if (k >= 1.0f) {
        transform().localScale = glm::vec3(1.0f);
        running_ = false;
    }
}

}  // namespace gh

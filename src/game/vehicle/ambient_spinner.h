#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace gh {

/// A constant spinner about one of its object's own axes. Some turn a fixed angle every
/// frame (faster at a higher frame rate, and on through a pause); others a rate per second
/// of the game clock.
class Spinner : public Component {
public:
    float speed = 0.0f;  ///< degrees per frame, or per second for the per-second kind

    void Update() override;

protected:
    Spinner(const glm::vec3& axis, bool perSecond) : axis_(axis), perSecond_(perSecond) {}

private:
    glm::vec3 axis_;
    bool perSecond_;
};

}  // namespace gh

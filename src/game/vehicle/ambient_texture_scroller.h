#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace gh {

/// Slides the main texture of its object's own material with the game clock (time since
/// start, with the time scale): offset = direction × t × speed. The offset depends on the
/// clock alone, so it neither restarts with a scene nor runs while paused.
class TextureScroller : public Component {
public:
    float speed = 0.05f;  ///< texture widths per second

    void Start() override;
    void Update() override;

protected:
    explicit TextureScroller(const glm::vec2& direction) : direction_(direction) {}

private:
    glm::vec2 direction_;
    bool warned_ = false;
};

}  // namespace gh

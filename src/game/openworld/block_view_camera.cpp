#include "game/openworld/block_view_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/state/save_state.h"
#include "game/vehicle/camera_math.h"

namespace gh {

void BlockViewCamera::OnEnable() {
    // Stage 4b has just finished block b; later stages look at the last one finished.
    block_ = std::clamp(SaveState::buildProgress / 4, 1, 9) - 1;
    angle_ = glm::radians(200.0f);  // from the street side, a little to the left
    Place();
}

void BlockViewCamera::LateUpdate() {
    angle_ += glm::radians(degreesPerSecond) * time().unscaledDeltaTime;
    Place();
}

void BlockViewCamera::Place() {
    const glm::vec3 centre = blocks[block_] + glm::vec3(0.0f, 8.0f, 0.0f);
    const glm::vec3 eye = blocks[block_] + glm::vec3(std::sin(angle_) * distance, height,
                                                     std::cos(angle_) * distance);
    transform().setPosition(eye);
    transform().setRotation(LookRotation(centre - eye, {0, 1, 0}, transform().rotation()));
}

}  // namespace gh

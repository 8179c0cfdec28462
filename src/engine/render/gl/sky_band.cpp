#include "engine/render/gl/sky_band.h"

#include <algorithm>

namespace gh {

int SkyBand(const glm::mat4& invViewProj, const glm::vec3& eye, float belowSine,
            glm::vec2 (&corners)[5]) {
    const glm::vec2 screen[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    glm::vec4 far[4];
    float reach = 0.0f;  // the longest way to the far plane in view
    for (int i = 0; i < 4; ++i) {
        far[i] = invViewProj * glm::vec4(screen[i], 1.0f, 1.0f);
        reach = std::max(reach, glm::distance(glm::vec3(far[i]) / far[i].w, eye));
    }
    // A ray at the lowest angle kept meets the far plane no lower than this, however far
    // off the view's axis: every ray that reaches higher is above it there.
    const float floor = eye.y - belowSine * reach;
    // Height over that floor at the far plane, times w: linear across the screen.
    const float sign = far[0].w < 0.0f ? -1.0f : 1.0f;
    float side[4];
    for (int i = 0; i < 4; ++i) side[i] = sign * (far[i].y - floor * far[i].w);
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        if (side[i] >= 0.0f) corners[n++] = screen[i];
        if ((side[i] >= 0.0f) != (side[j] >= 0.0f)) {
            const float t = side[i] / (side[i] - side[j]);
            corners[n++] = glm::mix(screen[i], screen[j], t);
        }
    }
    return n >= 3 ? n : 0;
}

}  // namespace gh

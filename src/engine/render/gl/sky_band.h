#pragma once
#include <glm/glm.hpp>

namespace gh {

/// The part of the screen the sky can show in: every pixel whose view ray points no lower
/// than `belowSine` (the sine of the angle under the horizon) lies inside it. Returned as a
/// convex polygon of up to five corners in clip x, y (a triangle fan); 0 corners when no
/// such ray is in view. The band is bounded by where the far plane crosses a level plane,
/// a straight line on screen, so a tilted or rolled view cuts it as well.
int SkyBand(const glm::mat4& invViewProj, const glm::vec3& eye, float belowSine,
            glm::vec2 (&corners)[5]);

}  // namespace gh

/*
 * Culls boxes against a view volume and builds the light matrix for a shadow map. For shadows, the
 * camera's view slice is first enclosed in a ball, then an orthographic projection is fitted
 * around that ball and shifted to the texel grid.
 */
#include "engine/render/frustum.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace gh {

Frustum::Frustum(const glm::mat4& m) {
    // Rows of the matrix combine into the clip planes (left, right, bottom, top, near, far).
    glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is inside when -w <= x <= w in clip space, so r3 + r0 and r3 - r0 both give it a
    // value of at least zero; y and z work alike.
    planes_[0] = r3 + r0;
    planes_[1] = r3 - r0;
    planes_[2] = r3 + r1;
    planes_[3] = r3 - r1;
    planes_[4] = r3 + r2;
    planes_[5] = r3 - r2;
    // Unit normals make p.w and the dot products true distances, comparable with a box's reach.
    for (auto& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::Intersects(const Aabb& box) const {
    if (box.empty()) return false;
    glm::vec3 c = box.center(), e = box.extents();
    for (const auto& p : planes_) {
        glm::vec3 n(p);
        // The box's half-width along the normal: extents (1, 2, 3) against normal (0, 1, 0) give
        // 2.
        float r = glm::dot(e, glm::abs(n));
        if (glm::dot(n, c) + p.w < -r) return false;
    }
    return true;
}

bool Sphere::Holds(const Sphere& inner) const {
    return glm::distance(centre, inner.centre) + inner.radius <= radius;
}

Sphere ViewSliceSphere(const glm::mat4& cameraView, float fovYDeg, float aspect, float nearClip,
                       float distance) {
    glm::mat4 invView = glm::inverse(cameraView);
    float t = std::tan(glm::radians(fovYDeg) * 0.5f);
    float farH = distance * t, farW = farH * aspect;
    float nearH = nearClip * t, nearW = nearH * aspect;
    // The depth equally far from near and far corners, capped at the far plane. With 90 degrees,
    // aspect 1, near 1 and distance 3 it is 24 / 4 = 6, capped to 3; the radius sqrt(18) then
    // rounds up to 5.
    float zc = std::min(distance, (distance * distance + farW * farW + farH * farH -
                                   nearClip * nearClip - nearW * nearW - nearH * nearH) /
                                      (2.0f * (distance - nearClip) + 1e-6f));
    zc = std::max(zc, nearClip);
    float radius = std::sqrt(farW * farW + farH * farH + (distance - zc) * (distance - zc));
    return {glm::vec3(invView * glm::vec4(0, 0, -zc, 1)), std::ceil(radius)};
}

glm::mat4 ShadowViewProj(const Sphere& area, const glm::vec3& lightDir, int mapSize) {
    glm::vec3 dir = glm::normalize(lightDir);
    // lookAt breaks down when up is parallel to the view direction, so a nearly vertical light
    // uses Z.
    glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Casters up to `back` metres beyond the area (towards the sun) still throw shadows in.
    const float back = 60.0f, radius = area.radius;
    glm::mat4 lightView = glm::lookAt(area.centre - dir * (radius + back), area.centre, up);
    glm::mat4 proj = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + back);
    glm::mat4 vp = proj * lightView;
    // Snap the origin to a texel.
    glm::vec4 o = vp * glm::vec4(0, 0, 0, 1);
    float half = mapSize * 0.5f;
    // Clip space is 2 wide, so half is texels per unit: at mapSize 1024, 0.1 is 51.2 texels and
    // snaps to 51 / 512.
    glm::vec2 snapped = glm::round(glm::vec2(o) * half) / half;
    glm::mat4 snap =
        glm::translate(glm::mat4(1.0f), glm::vec3(snapped.x - o.x, snapped.y - o.y, 0.0f));
    return snap * vp;
}

glm::mat4 FitShadowViewProj(const glm::mat4& cameraView, float fovYDeg, float aspect,
                            float nearClip, float distance, const glm::vec3& lightDir,
                            int mapSize) {
    return ShadowViewProj(ViewSliceSphere(cameraView, fovYDeg, aspect, nearClip, distance),
                          lightDir, mapSize);
}

}  // namespace gh

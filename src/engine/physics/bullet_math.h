/*
 * Converts vectors, quaternions, transforms and matrices between glm and Bullet by value,
 * reordering components where the two libraries differ.
 */
#pragma once
// glm <-> Bullet conversions; internal to the physics layer.
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gh::detail {

inline btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const glm::quat& q) {
    // Bullet takes w last and glm's constructor takes it first: the identity is (0, 0, 0, 1) here.
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const glm::vec3& p, const glm::quat& q) {
    return btTransform(ToBt(q), ToBt(p));
}
/// Bullet stores rows; glm stores columns.
inline glm::mat3 ToGlm(const btMatrix3x3& m) {
    glm::mat3 out;
    // Row 0, column 2 lands in out[2][0]; a straight copy would transpose the matrix.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[c][r] = m[r][c];
    return out;
}

}  // namespace gh::detail
